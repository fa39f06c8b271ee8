#!/usr/bin/env bash
# Vorlint.exe plays stackem-practice.exe under Wine: the game opens at its title screen at a wrong
# size; after Start, Vorlint resizes it, presses Play and plays. Within PLAY_SECONDS (90) the
# game's log shows 20 accepted moves and 20 cleared tiles, with no stray press and at most a few
# refused drags; Ctrl then stops all input. E2E_DPI (96) sets the display scaling: the bar's client
# area and the game's page area are then scaled by E2E_DPI / 96. E2E_PROFILE gives the monitor a
# colour profile, into which the game's page is converted as a browser converts it.
set -u
source "$(dirname "$0")/lib.sh"
DPI=${E2E_DPI:-96}
PAGE="$(e2e_scaled 848 "$DPI"),$(e2e_scaled 600 "$DPI")"
BAR="$(e2e_scaled 128 "$DPI") $(e2e_scaled 32 "$DPI")"
e2e_start_display || exit 1
e2e_use_dpi "$DPI"
PROFILE_ARGS=()
if [ -n "${E2E_PROFILE:-}" ]; then
  e2e_use_profile "$E2E_PROFILE" || { echo "FAIL the profile $E2E_PROFILE could not be made"; exit 1; }
  PROFILE_ARGS=(--profile "$E2E_PROFILE_PATH")
fi
e2e_wine_ready
WORK=$(mktemp -d)
LOG="$WORK/practice.log"

e2e_start_practice "$LOG" --seed 21 "${PROFILE_ARGS[@]}" || { echo "FAIL the practice game did not come up"; exit 1; }
e2e_check "the game opens at another size than $PAGE" test "$(grep '^page ' "$LOG" | tail -n 1 | cut -d' ' -f3)" != "$PAGE"

e2e_start_vorlint || { echo "FAIL Vorlint did not come up"; exit 1; }
report=$(e2e_probe --no-menu)
e2e_check "the bar is drawn at $DPI DPI" e2e_has_line "$report" "dpi $DPI"
e2e_check "the bar's client area is ${BAR/ / x }" e2e_has_line "$report" "client $BAR"
read -r _ wx wy ww _ < <(grep '^window ' <<<"$report")
e2e_check "the bar sits in the top-right corner" test "$((wx + ww)),$wy" = "$(awk '$1 == "screen" { print $2 }' <<<"$report"),0"
e2e_press_start || { echo "Vorlint did not start playing" >&2; exit 1; }
play_start=$SECONDS
e2e_wait_for "${PLAY_SECONDS:-90}" e2e_played "$LOG" 20
e2e_count_play "$LOG"

e2e_check "Vorlint resized the page area to ${PAGE/,/ x }" test "$(grep '^page ' "$LOG" | tail -n 1 | cut -d' ' -f3)" = "$PAGE"
e2e_check "it pressed Play" grep -qx 'click "Play"' "$LOG"
echo "after $((SECONDS - play_start)) s of play: accepted $accepted rejected $rejected stray $stray cleared $cleared"
e2e_check "moves were accepted" test "$accepted" -ge 20
e2e_check "tiles were cleared" test "$cleared" -ge 20
e2e_check "no stray press" test "$stray" -eq 0
e2e_check "at most a few refused drags" test "$rejected" -le 3

# Ctrl pauses, pressed while the game, another program, has the keyboard focus (as the browser
# does during play); once the pause shows, no press reaches the game any more.
game_xid=$(xdotool search --name "Stack'em HD" 2>/dev/null | head -n 1)
timeout 5 xdotool windowfocus --sync "$game_xid" 2>/dev/null || xdotool windowfocus "$game_xid"
e2e_check "the game has the keyboard focus" test "$(xdotool getwindowfocus 2>/dev/null)" = "$game_xid"
# The run state is the Start caption; the status line may already read "Another row" again when
# the pause came inside a move that warned of a new row.
paused() { e2e_probe | grep -qx 'menu 2 "&Start" enabled'; }
# Ctrl can only pause, so pressing it again is harmless; a second press covers a key that the X
# server and Wine lost on the way, and the log says which press it took.
ctrl_pauses() {
  local press
  for press in 1 2; do
    e2e_ctrl_press
    if e2e_wait_for 4 paused; then
      echo "paused after Ctrl press $press"
      return 0
    fi
  done
  return 1
}
e2e_check "Ctrl pauses" ctrl_pauses
e2e_probe --no-menu | grep '^control 200 '  # the status line, for the record
# Two fixed pauses, as nothing can be polled for here: the game writes no line when a drag
# begins, so the drag that was under way when the pause came (finished, never left half done) is
# given a second to end; then no input is an absence, watched for five seconds.
sleep 1
lines=$(wc -l <"$LOG")
sleep 5
after=$(tail -n +"$((lines + 1))" "$LOG" | grep -cE '^(click|drag|stray) ')
e2e_check "no input after the pause" test "$after" -eq 0

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
