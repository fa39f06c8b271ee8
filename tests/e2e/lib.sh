# Shared helpers for running the Windows programs under Wine in a virtual X display.
# Source it; call e2e_start_display and e2e_wine_ready; everything started is ended on exit.

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
: "${VORLINT_WINDOWS_DIR:=$E2E_ROOT/build/windows}"
# The shared Wine prefix, made once with wineboot; the template of every prefix of a test's own.
E2E_SHARED_PREFIX="$E2E_ROOT/build/wineprefix"

# The Wine prefix for VARIANT (none, or dpi120, p3, unmanaged, ...). With E2E_OWN_PREFIX set (ctest
# sets it), every test script has prefixes of its own, so that tests run side by side: each test's
# cleanup ends its prefix's wineserver, and the settings one test gives its prefix reach no other.
# Without it (the demo, repeat.sh, a test run by hand), the shared ones.
e2e_prefix() {
  local variant=${1:-}
  if [ -n "${E2E_OWN_PREFIX:-}" ]; then
    echo "$E2E_ROOT/build/wineprefix-own/$(basename "$0" .sh)${variant:+-$variant}"
  else
    echo "$E2E_SHARED_PREFIX${variant:+-$variant}"
  fi
}
export WINEPREFIX="${WINEPREFIX:-$(e2e_prefix)}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer prompts
E2E_PIDS=()
E2E_XVFB_PID=""
E2E_XORG_PID=""

e2e_log() { echo "[e2e] $*" >&2; }

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wineserver -k 2>/dev/null || true
  if [ -n "$E2E_XVFB_PID" ]; then kill "$E2E_XVFB_PID" 2>/dev/null || true; fi
  if [ -n "$E2E_XORG_PID" ]; then kill "$E2E_XORG_PID" 2>/dev/null || true; fi
}
trap e2e_cleanup EXIT

# A desktop session loads its X resources when it starts (xrdb); a bare server has none, and then
# libX11 looks for ~/.Xdefaults again at every lookup, which Wine's X11 driver makes at every font
# it selects (some 70 a second while Vorlint plays, two file opens each): a cost of the bare server
# that would stand in every figure of processor time. Our own servers get an empty database.
e2e_session_resources() { export XENVIRONMENT=/dev/null; }

# Starts Xvfb on a free display (or uses the user's display with E2E_USE_DISPLAY=1).
e2e_start_display() {
  if [ "${E2E_USE_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    e2e_log "using display $DISPLAY"
    return
  fi
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  local n
  read -r -t 20 n <"$fifo" || { e2e_log "Xvfb did not start"; rm -f "$fifo"; return 1; }
  rm -f "$fifo"
  export DISPLAY=":$n"
  e2e_session_resources
  e2e_log "Xvfb on $DISPLAY"
}

# Starts Xorg with the dummy video driver on a free display: two outputs of 1280 x 1024, the primary
# (DUMMY0) and a second one (DUMMY1), which Wine sees as two monitors. The second is placed with
# e2e_place_second_monitor. Xvfb gives Wine only one.
e2e_start_two_monitors() {
  local dir fifo n
  dir=$(mktemp -d)
  cat >"$dir/xorg.conf" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 64000
  Option "Monitor-DUMMY0" "primary"
  Option "Monitor-DUMMY1" "second"
EndSection
Section "Monitor"
  Identifier "primary"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
  Option "PreferredMode" "1280x1024"
  Option "Position" "0 0"
  Option "Primary" "true"
EndSection
Section "Monitor"
  Identifier "second"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
  Option "PreferredMode" "1280x1024"
  Option "Position" "1280 0"
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "primary"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2560 1024
  EndSubSection
EndSection
CONF
  fifo="$dir/displayfd"
  mkfifo "$fifo"
  Xorg -config "$dir/xorg.conf" -displayfd 3 -noreset -nolisten tcp -sharevts -novtswitch -logfile "$dir/xorg.log" \
    3>"$fifo" >/dev/null 2>&1 &
  E2E_XORG_PID=$!
  read -r -t 30 n <"$fifo" || { e2e_log "Xorg did not start (log: $dir/xorg.log)"; return 1; }
  export DISPLAY=":$n"
  e2e_session_resources
  # The driver reports the second output disconnected: it is given its mode by hand.
  xrandr --newmode second 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync 2>/dev/null
  xrandr --addmode DUMMY1 second
  e2e_log "Xorg with two monitors on $DISPLAY"
}

# Places the second monitor right of the primary (right) or left of it (left), where Wine gives it
# negative coordinates (the primary is always at 0,0 there).
e2e_place_second_monitor() {
  local second=1280
  [ "$1" = left ] && second=0
  xrandr --output DUMMY1 --mode second --pos "${second}x0" --output DUMMY0 --pos "$((1280 - second))x0" --primary
  # Wine reads the monitors as the X server reports them once the change has gone through.
  placed() { xrandr --listmonitors | grep -q "DUMMY1 1280/[0-9]*x1024/[0-9]*+$second+0" && xdpyinfo | grep -q '2560x1024 pixels'; }
  e2e_wait_for 10 placed || { e2e_log "the second monitor did not come up"; return 1; }
}

# Makes the Wine prefix once (the first start takes a while): a test's own prefix as a copy of
# the shared one.
e2e_wine_ready() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    if [ -n "${E2E_OWN_PREFIX:-}" ] && [ "$WINEPREFIX" != "$E2E_SHARED_PREFIX" ]; then
      e2e_copy_shared_prefix "$WINEPREFIX"
    else
      e2e_log "making the Wine prefix $WINEPREFIX"
      wineboot -i >/dev/null 2>&1 || true
    fi
  fi
  wineserver -w 2>/dev/null || true
}

# Copies the shared prefix (made first, by one test alone: the others wait on its lock) to PREFIX.
# The system folders, 670 MB that Wine only reads, are hard links; the rest (the registry, the
# users' folders, the .ini files Wine rewrites) is copied, so that nothing a test changes reaches
# the shared prefix.
e2e_copy_shared_prefix() {
  local prefix=$1 copy
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$E2E_SHARED_PREFIX/system.reg" ]; then
      e2e_log "making the Wine prefix $E2E_SHARED_PREFIX"
      WINEPREFIX="$E2E_SHARED_PREFIX" wineboot -i >/dev/null 2>&1 || true
      WINEPREFIX="$E2E_SHARED_PREFIX" wineserver -w 2>/dev/null || true
    fi
  ) 9>"$E2E_SHARED_PREFIX.lock"
  copy=$(mktemp -d "$prefix.XXXXXX")
  tar -C "$E2E_SHARED_PREFIX" --exclude=./drive_c/windows/system32 --exclude=./drive_c/windows/winsxs -cf - . |
    tar -C "$copy" -xf -
  cp -al "$E2E_SHARED_PREFIX/drive_c/windows/system32" "$E2E_SHARED_PREFIX/drive_c/windows/winsxs" "$copy/drive_c/windows/"
  mv -T "$copy" "$prefix"
  e2e_log "the Wine prefix $prefix, a copy of $E2E_SHARED_PREFIX"
}

# Sets the display scaling the Windows programs run at, in dots per inch (96 is 100 %, 120 is
# 125 %, 144 is 150 %). Any other than 96 gets a Wine prefix of its own, made once, so that the
# shared prefix stays at 96 whatever happens to this test.
e2e_use_dpi() {
  local dpi=$1
  [ "$dpi" = 96 ] && return 0
  export WINEPREFIX="$(e2e_prefix dpi$dpi)"
  e2e_wine_ready
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w 2>/dev/null || true
  e2e_log "Wine at $dpi DPI in $WINEPREFIX"
}

# Wine without a window manager leaves the windows it manages as the X server has them: a window
# maximized by its program is put back at its old size at once. Unmanaged, Wine places its windows
# itself, as Windows does, and a maximized window stays maximized. In a prefix of its own.
e2e_use_unmanaged_windows() {
  export WINEPREFIX="$(e2e_prefix unmanaged)"
  e2e_wine_ready
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w 2>/dev/null || true
  e2e_log "Wine places its windows itself in $WINEPREFIX"
}

# Gives the monitor the colour profile NAME, made in code by the native build's write_profile
# (p3, adobe-rgb, office, ...), in a Wine prefix of its own, as Windows keeps a monitor's profile:
# the file in the colour folder and its name under the monitor's ICM key (Wine reads HKLM's).
# The profile's Windows path goes to E2E_PROFILE_PATH.
e2e_use_profile() {
  local name=$1 folder
  export WINEPREFIX="$(e2e_prefix "$name")"
  e2e_wine_ready
  folder="$WINEPREFIX/drive_c/windows/system32/spool/drivers/color"
  mkdir -p "$folder"
  "${VORLINT_NATIVE_DIR:-$E2E_ROOT/build/native}/write_profile" "$name" "$folder/$name.icc" || return 1
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\ICM\mntr' /v "$name.icc" /t REG_SZ \
    /d "$name.icc" /f >/dev/null 2>&1
  wineserver -w 2>/dev/null || true
  E2E_PROFILE_PATH="C:\\windows\\system32\\spool\\drivers\\color\\$name.icc"
  e2e_log "monitor profile $name in $WINEPREFIX"
}

# Wine draws the title bar of Vorlint's windows itself, with its close box, as Windows does (in
# Xvfb no window manager draws one), in a Wine prefix of its own.
e2e_use_drawn_title_bar() {
  export WINEPREFIX="$(e2e_prefix title-bar)"
  e2e_wine_ready
  wine reg add 'HKCU\Software\Wine\AppDefaults\Vorlint.exe\X11 Driver' /v Decorated /t REG_SZ /d N /f \
    >/dev/null 2>&1
  wineserver -w 2>/dev/null || true
  e2e_log "Vorlint's title bar drawn by Wine in $WINEPREFIX"
}

# A length designed at 96 DPI as drawn at DPI, to the nearest pixel, halves up.
e2e_scaled() { echo $((($1 * $2 * 2 + 96) / 192)); }

# Runs a Windows program in the background; its pid goes to E2E_LAST_PID, its standard error to
# the file E2E_STDERR names (none by default).
e2e_start() {
  wine "$@" >/dev/null 2>"${E2E_STDERR:-/dev/null}" &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
}

# Starts the practice game, its log in LOG (a Linux path), with the further arguments, and waits
# until it has placed its page. Its pid goes to E2E_LAST_PID; false when it did not come up, and
# then the reason is logged: whether it still runs, and what it wrote to its error output (kept in
# LOG.stderr).
e2e_start_practice() {
  local log=$1
  shift
  local windows_log
  windows_log=$(winepath -w "$log") || e2e_log "winepath failed for $log"
  E2E_STDERR="$log.stderr" e2e_start "$VORLINT_WINDOWS_DIR/stackem-practice.exe" --log "$windows_log" "$@"
  e2e_wait_for 60 e2e_page_placed "$log" && return 0
  e2e_log "the practice game placed no page in 60 s; it $(kill -0 "$E2E_LAST_PID" 2>/dev/null && echo "still runs" ||
    echo "has ended"); its log: $(head -c 300 "$log" 2>/dev/null); its error output: $(head -c 400 "$log.stderr")"
  return 1
}
e2e_page_placed() { grep -q '^page ' "$1" 2>/dev/null; }

# Starts Vorlint.exe (or the copy EXE) and waits until its bar says "Ready". Its pid goes to
# E2E_LAST_PID; false when it did not come up.
e2e_start_vorlint() {
  e2e_start "${1:-$VORLINT_WINDOWS_DIR/Vorlint.exe}"
  e2e_wait_for 60 e2e_vorlint_ready
}
e2e_vorlint_ready() { e2e_probe --no-menu | grep -q '^control 200 "Ready"'; }

# What the practice game's LOG shows of play so far, in accepted, rejected, stray and cleared.
e2e_count_play() {
  accepted=$(grep -c ' accepted$' "$1")
  rejected=$(grep -c ' rejected$' "$1")
  stray=$(grep -c '^stray ' "$1")
  cleared=$(awk '$1 == "clear" { n += $2 } END { print n + 0 }' "$1")
}
# Whether LOG shows at least N accepted moves and N cleared tiles.
e2e_played() { e2e_count_play "$1" && [ "$accepted" -ge "$2" ] && [ "$cleared" -ge "$2" ]; }
# Where the practice game's LOG last placed its page and at what size: "X,Y W,H".
e2e_last_page() { grep '^page ' "$1" | tail -n 1 | cut -d' ' -f2-; }

# One round of a test that plays several: the practice game (its log in LOG, the further arguments
# its own), Vorlint.exe, Start, and play until the log shows N accepted moves and N cleared tiles
# or PLAY_SECONDS (60) pass; then the checks of play (moves accepted, tiles cleared, no stray
# press) under the name WHAT. Vorlint's report when it came up is left in E2E_BAR. Both programs
# are ended on every way out, so that the next round starts afresh; false when a step failed.
e2e_play_round() {
  local what=$1 n=$2 log=$3
  shift 3
  local failure="" pids=() start=$SECONDS
  e2e_wine_screen_ready || failure="Wine did not see the X server's screen"
  if [ -z "$failure" ]; then
    e2e_start_practice "$log" "$@" || failure="the practice game did not come up"
    pids+=("$E2E_LAST_PID")
  fi
  if [ -z "$failure" ]; then
    e2e_start_vorlint || failure="Vorlint did not come up"
    pids+=("$E2E_LAST_PID")
  fi
  if [ -z "$failure" ]; then
    E2E_BAR=$(e2e_probe --no-menu)
    e2e_press_start || failure="Vorlint did not start playing"
  fi
  [ -n "$failure" ] || e2e_wait_for "${PLAY_SECONDS:-60}" e2e_played "$log" "$n"
  e2e_count_play "$log"
  echo "$what: after $((SECONDS - start)) s accepted $accepted stray $stray cleared $cleared," \
    "page $(e2e_last_page "$log"), status $(e2e_probe --no-menu | sed -nE 's/^control 200 (".*") -?[0-9]+ .*/\1/p')"
  kill "${pids[@]}" 2>/dev/null
  wineserver -w 2>/dev/null || true
  if [ -n "$failure" ]; then
    echo "FAIL $what: $failure"
    E2E_FAILURES=$((E2E_FAILURES + 1))
    return 1
  fi
  e2e_check "$what: moves were accepted" test "$accepted" -ge "$n"
  e2e_check "$what: tiles were cleared" test "$cleared" -ge "$n"
  e2e_check "$what: no stray press" test "$stray" -eq 0
}

# The probe's report of the Vorlint window; extra arguments go to the probe.
# Bounded: a probe that cannot finish (a program that stopped answering messages) is a failed look,
# not a test that hangs until ctest kills it.
e2e_probe() { timeout 30 wine "$VORLINT_WINDOWS_DIR/vorlint-probe.exe" "$@" 2>/dev/null | tr -d '\r'; }

# Wine's programs learn the monitors from its desktop process, which reads them from the X server
# once a fresh wineserver starts it; a program that asks before that sees a stand-in screen of
# 1024 x 768 and keeps it (a window maximized then takes that size). Waits until a program started
# now sees the X server's screen, so that the next one does too; false when none does in 30 s.
e2e_wine_screen_ready() {
  local size
  size=$(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2; exit }')
  e2e_wait_for 30 e2e_wine_sees_screen "$size"
}
e2e_wine_sees_screen() { [ "$(e2e_probe --screen)" = "screen $1" ]; }

# Polls a command until it succeeds or SECONDS pass. Every wait of the tests is one of these:
# a fixed pause stays only where nothing can be observed, and says why.
e2e_wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2  # the polling interval
  done
}

# Whether at least N menus (a drop-down and its submenus) are open on the screen.
e2e_menus_open() {
  local open
  open=$(e2e_probe --menus | awk '$1 == "menus" { print $2 }')
  [ "${open:-0}" -ge "$1" ]
}

# Chooses a menu entry from the keyboard, as a user would: the first key (Alt and a letter)
# opens a menu of the bar; each further key is pressed once the menu it goes to is open.
e2e_menu_keys() {
  e2e_key_to_bar "$1" || return 1
  shift
  local depth=1 key
  for key in "$@"; do
    e2e_wait_for 10 e2e_menus_open "$depth" || return 1
    xdotool key "$key"
    depth=$((depth + 1))
  done
}

# Holds the left Ctrl key down briefly, as a user's pause would. The hold time is a pause of its
# own: a key's press has nothing on the screen to wait for.
e2e_ctrl_press() {
  xdotool keydown Control_L
  sleep 0.3
  xdotool keyup Control_L
}

# The X window id of the Vorlint bar.
e2e_bar_xid() { xdotool search --name '^Vorlint$' 2>/dev/null | head -n 1; }

# Gives the bar the keyboard focus and types a key combination, as a user would.
e2e_key_to_bar() {
  local xid
  xid=$(e2e_bar_xid)
  [ -n "$xid" ] || return 1
  timeout 5 xdotool windowfocus --sync "$xid" 2>/dev/null || xdotool windowfocus "$xid"
  xdotool key --clearmodifiers "$@"
}

# Starts Vorlint from the keyboard (Alt+S), as a user would, and waits until the Start caption
# shows the running time. A key can be lost while Wine is still taking the focus: it then clicks
# Start with the mouse, but only while the caption still reads "&Start", so nothing late toggles
# it back.
e2e_press_start() {
  local try
  running_now() { e2e_probe | grep -qE '^menu 2 "[0-9]+:[0-9]{2}(:[0-9]{2})?" enabled'; }
  local report left top right bottom
  for try in 1 2 3; do
    report=$(e2e_probe)
    grep -qx 'menu 2 "&Start" enabled' <<<"$report" || { running_now && return 0; }
    if [ "$try" -eq 1 ]; then
      e2e_key_to_bar alt+s
    else
      # Then with the mouse, as a user would: a click on the Start entry of the menu bar.
      read -r _ _ left top right bottom < <(grep '^menurect 2 ' <<<"$report")
      [ -n "$bottom" ] || continue
      xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
    fi
    e2e_wait_for 5 running_now && return 0
  done
  return 1
}

E2E_FAILURES=0
e2e_check() {
  local what=$1
  shift
  if "$@"; then
    echo "ok   $what"
  else
    echo "FAIL $what"
    E2E_FAILURES=$((E2E_FAILURES + 1))
  fi
}

# Whether the report has exactly this line.
e2e_has_line() { grep -qxF -- "$2" <<<"$1"; }
