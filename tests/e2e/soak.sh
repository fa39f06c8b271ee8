#!/usr/bin/env bash
# Vorlint.exe plays stackem-practice.exe under Wine for STEPS play steps (default 10000; a step is
# one 100 ms interval of the main tick, so 10000 steps are 1000 s of play) and must end it with the
# memory and handles it had after the first 100 steps. It samples what Wine reports of the process
# at step 100 and every SAMPLE_EVERY steps (1000) after, each figure the least of a few readings
# (see sample below): the working set, the program's kernel handles in the system's handle list
# and its GDI objects in the GDI handle table (through vorlint-probe --resources, which only
# queries), and, from Linux, the process's private resident
# memory (RssAnon), its data segment (VmData), its open file descriptors and its threads; and the
# wineserver's private memory, where Wine keeps windows and menus. Wine answers 0 for private
# bytes, the per-process handle count and GetGuiResources, so those are shown but not judged.
# Meanwhile the user pauses and resumes now and then (a Ctrl tap, a look at the Options menu,
# Alt+S), and vorlint-probe --answers asks the window every 10 ms for a message that must come
# back: the window's thread answers within 50 ms at the 99th percentile and within 250 ms always.
# Passes when, between step 100 and the last step, the listed handles and GDI objects, the
# descriptors and the threads did not grow, the program's private memory and data segment grew by
# at most GROWTH_KB (1024), and the game was played throughout (moves accepted in every stretch,
# no stray press).
# Usage: tests/e2e/soak.sh [STEPS]   (also ./run soak [STEPS]); SOAK_LOG=FILE keeps the samples.
set -u
source "$(dirname "$0")/lib.sh"
STEPS=${1:-10000}
SAMPLE_EVERY=${SAMPLE_EVERY:-1000}
GROWTH_KB=${GROWTH_KB:-1024}
FIRST=100
[[ "$STEPS" =~ ^[0-9]+$ ]] && [ "$STEPS" -gt "$FIRST" ] || { echo "usage: soak.sh [STEPS > $FIRST]" >&2; exit 2; }

e2e_start_display || exit 1
e2e_wine_ready
WORK=$(mktemp -d)
LOG="$WORK/practice.log"
SAMPLES=${SOAK_LOG:-$WORK/samples.txt}
: >"$SAMPLES"

e2e_start_practice "$LOG" --seed 21 || { echo "FAIL the practice game did not come up"; exit 1; }
e2e_start_vorlint || { echo "FAIL Vorlint did not come up"; exit 1; }
# The Linux process that runs Vorlint.exe is the one started for it: the wine command becomes the
# program, keeping its process id (and another Wine on this machine may run a Vorlint.exe too).
unix_pid=$E2E_LAST_PID
[ "$(cat "/proc/$unix_pid/comm" 2>/dev/null)" = Vorlint.exe ] || { echo "FAIL process $unix_pid is not Vorlint.exe"; exit 1; }
# The wineserver of this Wine prefix works in a folder named after the prefix's device and inode.
server_dir=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
server_pid=0
for pid in $(pgrep -x 'wineserver(64)?'); do
  [ "$(basename "$(readlink "/proc/$pid/cwd")")" = "$server_dir" ] && server_pid=$pid
done
# Starts play from the keyboard and sees it started on the status line, which leaves "Ready" at
# the first tick of play; Alt+S is pressed again only while it still reads "Ready".
left_ready() { ! e2e_probe --no-menu | grep -qx 'control 200 "Ready"'; }
start_play() {
  local try
  for try in 1 2 3; do
    e2e_key_to_bar alt+s
    e2e_wait_for 5 left_ready && return 0
  done
  return 1
}
# What a user does meanwhile, every USER_EVERY seconds (20): a Ctrl tap while the game has the
# keyboard, a look into the Options menu while paused, and play started again, both with the
# mouse on the menu bar (under Wine without a window manager, keys sent to the bar after the game
# had the keyboard may go to the game).
game_xid=$(xdotool search --name "Stack'em HD" 2>/dev/null | head -n 1)
says() { e2e_probe --no-menu | grep -q "^control 200 \"$1\""; }
not_paused() { ! says Paused; }
click_entry() { xdotool mousemove "$(($1 + 8))" "$2" click 1; }
meddle() {
  timeout 5 xdotool windowfocus --sync "$game_xid" 2>/dev/null
  xdotool keydown Control_L sleep 0.02 keyup Control_L
  e2e_wait_for 5 says Paused || echo "user: the tap did not pause" >&2
  click_entry "$options_x" "$entry_y"
  e2e_wait_for 5 e2e_menus_open 1 && click_entry "$options_x" "$entry_y"
  for _ in 1 2 3; do
    click_entry "$start_x" "$entry_y"
    e2e_wait_for 5 not_paused && break
  done
}
user_meddles() {
  while :; do
    sleep "${USER_EVERY:-20}"  # the user's own pace: nothing on the screen to wait for
    meddle
  done
}

# Where the menu bar's entries are, read once before play: the report's helper, once hooked into
# the program, stays loaded there (two handles under Wine), before the first sample.
bar_report=$(e2e_probe)
read -r _ _ options_x entry_top _ entry_bottom < <(grep '^menurect 1 ' <<<"$bar_report")
read -r _ _ start_x _ _ _ < <(grep '^menurect 2 ' <<<"$bar_report")
[ -n "${start_x:-}" ] || { echo "FAIL the menu bar's entries were not found"; exit 1; }
entry_y=$(((entry_top + entry_bottom) / 2))
start_play || { echo "FAIL Vorlint did not start playing"; exit 1; }
# One round of it before the clock starts, so that what the program sets up once for a menu or a
# click (under Wine: two handles at the first activation of the bar) is in every sample.
meddle
start=$(date +%s%N)

# How promptly the window answers, over the whole run but its last seconds.
ANSWERS="$WORK/answers.txt"
answer_seconds=$((STEPS / 10 - 5))
wine "$VORLINT_WINDOWS_DIR/vorlint-probe.exe" --answers "$answer_seconds" 2>/dev/null | tr -d '\r' >"$ANSWERS" &
answers_pid=$!
E2E_PIDS+=("$answers_pid")

user_meddles &
meddler_pid=$!
E2E_PIDS+=("$meddler_pid")

# A figure of /proc/PID/status ("-" when the process is gone).
status_of() {
  [ -r "/proc/$1/status" ] || { echo -; return; }
  awk -v key="$2:" '$1 == key { print $2; found = 1 } END { if (!found) print "-" }' "/proc/$1/status"
}
# One reading: each figure as "name value".
reading() {
  local wine_figures
  wine_figures=$(e2e_probe --resources)
  grep -q '^private ' <<<"$wine_figures" || { echo "no resource report: $wine_figures"; return 1; }
  ! grep -q ' -1\b' <<<"$wine_figures" || { echo "a list was unreadable: $wine_figures"; return 1; }
  echo "$wine_figures" \
    "rss_anon_kb $(status_of "$unix_pid" RssAnon) data_kb $(status_of "$unix_pid" VmData)" \
    "fds $(ls "/proc/$unix_pid/fd" | wc -l) threads $(status_of "$unix_pid" Threads)" \
    "server_kb $(status_of "$server_pid" RssAnon)"
}
# One sample line: step, moves accepted so far, stray presses, then each figure as the least of
# READINGS readings (5, a second or two in all). A capture holds a device context and Wine's copy
# of the area (two or three game-sized buffers) for a moment, and a single reading now and then
# lands inside one; what the program keeps between captures is what may not grow.
sample() {
  local step=$1 readings="" line i
  for ((i = 0; i < ${READINGS:-5}; i++)); do
    line=$(reading) || { echo "FAIL at step $step: $line"; return 1; }
    readings+="$line"$'\n'
  done
  echo "step $step moves $(grep -c ' accepted$' "$LOG") stray $(grep -c '^stray ' "$LOG")" \
    "$(awk '{
      for (i = 1; i < NF; i += 2) {
        if (NR == 1) { order[++n] = $i; least[$i] = $(i + 1) }
        else if ($(i + 1) + 0 < least[$i] + 0) least[$i] = $(i + 1)
      }
    } END { for (k = 1; k <= n; k++) printf "%s%s %s", (k > 1 ? " " : ""), order[k], least[order[k]] }' <<<"$readings")" |
    tee -a "$SAMPLES"
}
# Waits until STEP steps of play have passed since Start.
wait_for_step() {
  local due=$(($1 * 100000000 + start)) now
  now=$(date +%s%N)
  [ "$now" -ge "$due" ] || sleep "$(awk -v ns=$((due - now)) 'BEGIN { printf "%.3f", ns / 1e9 }')"
}

e2e_log "playing $STEPS steps ($((STEPS / 10)) s); samples in $SAMPLES"
step=$FIRST
while :; do
  wait_for_step "$step"
  kill -0 "$unix_pid" 2>/dev/null || { echo "FAIL Vorlint.exe ended at step $step"; exit 1; }
  sample "$step" || exit 1
  [ "$step" -lt "$STEPS" ] || break
  step=$((step - step % SAMPLE_EVERY + SAMPLE_EVERY))
  [ "$step" -le "$STEPS" ] || step=$STEPS
done

kill "$meddler_pid" 2>/dev/null
wait "$answers_pid" 2>/dev/null
answers=$(grep '^answers ' "$ANSWERS")
echo "${answers:-no answer report}"
answer_figure() { awk -v name="$1" '{ for (i = 1; i < NF; i += 2) if ($i == name) print $(i + 1) }' <<<"$answers"; }
at_most() { awk -v v="$1" -v bound="$2" 'BEGIN { exit !(v != "" && v <= bound) }'; }
e2e_check "the window answered within 50 ms at the 99th percentile ($(answer_figure p99) ms)" at_most "$(answer_figure p99)" 50
e2e_check "the window answered within 250 ms always ($(answer_figure max) ms)" at_most "$(answer_figure max)" 250

figure() { awk -v step="$1" -v name="$2" '$2 == step { for (i = 3; i < NF; i += 2) if ($i == name) print $(i + 1) }' "$SAMPLES"; }
first_last() { echo "$(figure $FIRST "$1") $(figure "$STEPS" "$1")"; }
not_grown() { [ "$2" -le "$1" ]; }
grown_at_most() { [ $(($2 - $1)) -le "$3" ]; }
# Every stretch between samples has moves: the run measured play, not a stuck game.
played_throughout() {
  awk '{ if (NR > 1 && $4 <= moves) bad = 1; moves = $4 } END { exit bad }' "$SAMPLES"
}
e2e_check "the listed kernel handles did not grow ($(first_last listed))" not_grown $(first_last listed)
e2e_check "the GDI objects did not grow ($(first_last gdi_listed))" not_grown $(first_last gdi_listed)
e2e_check "the file descriptors did not grow ($(first_last fds))" not_grown $(first_last fds)
e2e_check "the threads did not grow ($(first_last threads))" not_grown $(first_last threads)
e2e_check "the private memory grew by at most $GROWTH_KB kB ($(first_last rss_anon_kb) kB)" grown_at_most $(first_last rss_anon_kb) "$GROWTH_KB"
e2e_check "the data segment grew by at most $GROWTH_KB kB ($(first_last data_kb) kB)" grown_at_most $(first_last data_kb) "$GROWTH_KB"
e2e_check "moves were accepted in every stretch" played_throughout
e2e_check "no stray press" test "$(figure "$STEPS" stray)" -eq 0

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
