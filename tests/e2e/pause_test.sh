#!/usr/bin/env bash
# The emergency stop under Wine, tried as a user would with the game in front: a 20 ms tap of Ctrl,
# pressed while the game has the keyboard focus, pauses at once, ten times out of ten, and the
# status line then reads "Paused"; a click on the running time in the menu bar pauses, at the
# press; closing Vorlint in the middle of a drag leaves the button up and the cursor where it was.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_display || exit 1
e2e_wine_ready
WORK=$(mktemp -d)
LOG="$WORK/practice.log"
TAPS=${PAUSE_TAPS:-10}

drags() { grep -c '^drag ' "$LOG"; }
e2e_start_practice "$LOG" --seed 33 || { echo "FAIL the practice game did not come up"; exit 1; }
# Wine's own messages from Vorlint (faults, a crash's backtrace) go to the log when a check fails.
E2E_STDERR="$WORK/vorlint-stderr.txt" e2e_start "$VORLINT_WINDOWS_DIR/Vorlint.exe"
VORLINT_PID=$E2E_LAST_PID
# What Vorlint shows and whether it runs, for a check that failed.
tell_state() {
  echo "  Vorlint's process: $(kill -0 "$VORLINT_PID" 2>/dev/null && echo running || echo ended)"
  echo "  last click at ${CLICKED_AT:-none}; cursor now $(xdotool getmouselocation 2>/dev/null)"
  e2e_probe | grep -E '^(menu 2|menurect 2|control 200) ' | sed 's/^/  probe: /'
  e2e_probe --thread | sed 's/^/  probe: /'
  echo "  drags logged $(drags); the game's last lines:"
  tail -n 5 "$LOG" | sed 's/^/  game: /'
  tail -n 20 "$WORK/vorlint-stderr.txt" 2>/dev/null | sed 's/^/  wine: /'
}
e2e_wait_for 60 e2e_vorlint_ready || { echo "FAIL Vorlint did not come up"; tell_state; exit 1; }
game_xid=$(xdotool search --name "Stack'em HD" 2>/dev/null | head -n 1)

paused() { e2e_probe | grep -qx 'menu 2 "&Start" enabled'; }
says_paused() { e2e_probe --no-menu | grep -qx 'control 200 "Paused" .*'; }
# The game takes the keyboard, as the browser has it during play.
focus_game() {
  timeout 5 xdotool windowfocus --sync "$game_xid" 2>/dev/null || xdotool windowfocus "$game_xid"
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$game_xid" ]
}
# Starts play and waits until Vorlint has dragged at least once since, so that the pause comes
# while it plays.
start_playing() {
  local before
  before=$(drags)
  e2e_press_start || return 1
  focus_game || return 1
  dragged() { [ "$(drags)" -gt "$before" ]; }
  e2e_wait_for 30 dragged
}

# Ten taps of 20 ms, each while Vorlint plays; one press each, never a second.
tapped=0
taps_paused=0
for tap in $(seq 1 "$TAPS"); do
  start_playing || { echo "FAIL play did not start before tap $tap"; tell_state; break; }
  sleep "0.$((RANDOM % 10))"  # a moment of the play: a drag, a settle wait, a dialog
  # One xdotool for the press and the release: a second process would take longer to start than
  # the tap lasts.
  xdotool keydown Control_L sleep 0.02 keyup Control_L
  tapped=$((tapped + 1))
  if e2e_wait_for 3 paused; then
    taps_paused=$((taps_paused + 1))
    e2e_check "tap $tap: the status reads \"Paused\"" says_paused
  else
    echo "FAIL tap $tap did not pause"
    tell_state
    E2E_FAILURES=$((E2E_FAILURES + 1))
  fi
done
echo "taps $tapped paused $taps_paused"
e2e_check "every 20 ms tap paused ($taps_paused of $TAPS)" test "$taps_paused" -eq "$TAPS"

# A click on the running time, where Start was, pauses every time.
click_running_time() {
  local left top right bottom
  read -r _ _ left top right bottom < <(e2e_probe | grep '^menurect 2 ')
  [ -n "${bottom:-}" ] || return 1
  CLICKED_AT="$(((left + right) / 2)) $(((top + bottom) / 2))"
  xdotool mousemove $CLICKED_AT click 1
}
for click in 1 2 3; do
  start_playing || { echo "FAIL play did not start before click $click"; tell_state; break; }
  sleep 1.2  # the running time has been rewritten at least once
  click_running_time
  e2e_check "click $click on the running time pauses" e2e_wait_for 3 paused
  paused || tell_state
  e2e_check "click $click: the status reads \"Paused\"" says_paused
done

# A press on the running time pauses at once, before it is let go: wherever the release lands
# (a drag of that moment may move the cursor), the press has stopped play. Vorlint moves the same
# cursor, so a press made as a drag moves it can land elsewhere: a press that did not pause is let
# go and made again, once play is seen to run on.
press_pauses_while_held() {
  local try left top right bottom
  for try in 1 2 3; do
    read -r _ _ left top right bottom < <(e2e_probe | grep '^menurect 2 ')
    [ -n "${bottom:-}" ] || return 1
    CLICKED_AT="$(((left + right) / 2)) $(((top + bottom) / 2))"
    xdotool mousemove $CLICKED_AT mousedown 1
    if e2e_wait_for 5 paused; then
      xdotool mouseup 1
      return 0
    fi
    xdotool mouseup 1
    echo "  hold $hold, press $try did not pause: $(e2e_probe --thread); cursor $(xdotool getmouselocation 2>/dev/null)"
    e2e_wait_for 5 paused && return 1  # the release paused it: the press was taken as a menu click
  done
  return 1
}
for hold in 1 2 3; do
  start_playing || { echo "FAIL play did not start before hold $hold"; tell_state; break; }
  sleep "0.$((RANDOM % 10))"
  e2e_check "hold $hold: a press on the running time pauses before it is let go" press_pauses_while_held
  e2e_check "hold $hold: still paused after the release" paused
  paused || tell_state
done

# Closing Vorlint while a drag holds the button. The user's cursor rests at HOME between drags:
# each drag puts it back where it found it. A move made while a drag was under way is undone by
# that drag, however long the drag still lasts, so the move holds only once a drag begun after it
# has ended with the cursor at HOME: the game logs a drag at its release, and the second release
# after the move is of a drag that began after it. Until then the move is made again.
start_playing || { echo "FAIL play did not start before the close"; tell_state; exit 1; }
HOME_X=1150 HOME_Y=950
at_home() { [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1,2)" = "x:$HOME_X y:$HOME_Y" ]; }
park() {
  xdotool mousemove "$HOME_X" "$HOME_Y"
  local before
  before=$(drags)
  released_twice() { [ "$(drags)" -ge $((before + 2)) ]; }
  # After the release the drag puts the cursor back within its pause (under half a second at Speed 90).
  e2e_wait_for 30 released_twice && e2e_wait_for 3 at_home
}
e2e_check "the cursor rests where the user put it between drags" e2e_wait_for 60 park
report=$(timeout 60 wine "$VORLINT_WINDOWS_DIR/vorlint-probe.exe" --close-on-press 30 2>/dev/null | tr -d '\r')
echo "$report"
e2e_check "Vorlint was closed while a drag held the button" grep -q '^pressed ' <<<"$report"
e2e_check "the program ended" e2e_has_line "$report" "ended"
e2e_check "the button is up" e2e_has_line "$report" "button up"
echo "cursor after the close $(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1,2), home x:$HOME_X y:$HOME_Y"
e2e_check "the cursor is where it was before the drag" at_home
pressed_at=$(grep '^pressed ' <<<"$report" | cut -d' ' -f2,3)
e2e_check "the drag had moved it away" test "$pressed_at" != "$HOME_X $HOME_Y"

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
