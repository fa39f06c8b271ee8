#!/usr/bin/env bash
# A press held on the bar's close box during play. The system tracks the press in a loop of its
# own that holds the mouse for the bar until the button is let go: no move is made meanwhile (a
# tick's waits would take the release that loop waits for, and its drags would go to the bar), and
# the release on the close box ends Vorlint. (Wine's loop passes on no timer message, so under
# Wine no tick could start inside it anyway; Windows' loops for the close box and the scroll bar
# do pass them on.)
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_display || exit 1
e2e_use_drawn_title_bar
WORK=$(mktemp -d)
LOG="$WORK/practice.log"
drags() { grep -c '^drag ' "$LOG"; }

e2e_start_practice "$LOG" --seed 33 || { echo "FAIL the practice game did not come up"; exit 1; }
e2e_start_vorlint || { echo "FAIL Vorlint did not come up"; exit 1; }
vorlint_pid=$E2E_LAST_PID
e2e_press_start || { echo "FAIL Vorlint did not start playing"; exit 1; }
dragged() { [ "$(drags)" -ge 2 ]; }
e2e_wait_for 30 dragged || { echo "FAIL no move was played"; exit 1; }

# The press: Vorlint moves the same cursor, so a press made as a drag moves it can land elsewhere;
# such a press is let go and made again.
held_for_bar() { e2e_probe --thread | grep -q ' capture VorlintMain '; }
press_close_box() {
  local try left top right bottom
  for try in 1 2 3; do
    read -r _ left top right bottom < <(e2e_probe --no-menu | grep '^closebox ')
    [ -n "${bottom:-}" ] || return 1
    xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) mousedown 1
    e2e_wait_for 2 held_for_bar && return 0
    xdotool mouseup 1
  done
  return 1
}
e2e_check "a press on the close box holds the mouse for the bar" press_close_box
# Watched for two seconds with the button down: an absence of moves has nothing to poll for.
sleep 0.5  # a drag under way at the press ends
before=$(drags)
sleep 2
e2e_check "no move while the close box is held ($before drags before, $(drags) after)" test "$(drags)" -eq "$before"
e2e_check "Vorlint runs on while it is held" kill -0 "$vorlint_pid"
e2e_check "the system still tracks the press" held_for_bar
xdotool mouseup 1
gone() { ! kill -0 "$vorlint_pid" 2>/dev/null; }
e2e_check "the release on the close box ends Vorlint" e2e_wait_for 10 gone

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
