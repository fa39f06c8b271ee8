#!/usr/bin/env bash
# Vorlint.exe, its bar on the primary monitor, plays stackem-practice.exe on a second monitor under
# Wine, given two monitors by Xorg's dummy driver: once to the right of the primary, once to its
# left, at negative coordinates. Each time the game's log shows 10 accepted moves and 10 cleared
# tiles within PLAY_SECONDS (60), no press lands beside the game, and the bar stays on the primary.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_two_monitors || { echo "FAIL Xorg with two monitors did not start"; exit 1; }
e2e_wine_ready

play_on() {
  local side=$1 x=$2
  e2e_place_second_monitor "$side"
  local work log
  work=$(mktemp -d)
  log="$work/practice.log"
  e2e_start "$VORLINT_WINDOWS_DIR/stackem-practice.exe" --seed 21 --position "$x,40" --log "$(winepath -w "$log")"
  local practice=$E2E_LAST_PID
  placed() { grep -q '^page ' "$log" 2>/dev/null; }
  e2e_wait_for 60 placed || { echo "FAIL $side: the practice game did not come up"; E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  e2e_start "$VORLINT_WINDOWS_DIR/Vorlint.exe"
  local vorlint=$E2E_LAST_PID
  up() { e2e_probe --no-menu | grep -q '^control 200 "Ready"'; }
  e2e_wait_for 60 up || { echo "FAIL $side: Vorlint did not come up"; E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  local report
  report=$(e2e_probe --no-menu)
  read -r _ wx wy ww _ < <(grep '^window ' <<<"$report")
  e2e_check "$side: the bar sits in the primary's top-right corner" test "$((wx + ww)),$wy" = "1280,0"
  e2e_press_start || { echo "FAIL $side: Vorlint did not start playing"; E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  count_play() {
    accepted=$(grep -c ' accepted$' "$log")
    stray=$(grep -c '^stray ' "$log")
    cleared=$(awk '$1 == "clear" { n += $2 } END { print n + 0 }' "$log")
  }
  played_enough() { count_play; [ "$accepted" -ge 10 ] && [ "$cleared" -ge 10 ]; }
  local start=$SECONDS
  e2e_wait_for "${PLAY_SECONDS:-60}" played_enough
  count_play
  local page
  page=$(grep '^page ' "$log" | tail -n 1 | cut -d' ' -f2-)
  echo "$side: after $((SECONDS - start)) s accepted $accepted stray $stray cleared $cleared, page $page," \
    "status $(e2e_probe --no-menu | sed -nE 's/^control 200 (".*") -?[0-9]+ .*/\1/p')"
  e2e_check "$side: the game's page is on the second monitor" test "$(( ${page%%,*} * (x < 0 ? -1 : 1) ))" -gt 0
  e2e_check "$side: resized to 848 x 600" test "${page#* }" = "848,600"
  e2e_check "$side: moves were accepted" test "$accepted" -ge 10
  e2e_check "$side: tiles were cleared" test "$cleared" -ge 10
  e2e_check "$side: no stray press" test "$stray" -eq 0
  kill "$vorlint" "$practice" 2>/dev/null
  wineserver -w 2>/dev/null || true
}

play_on right 1320
play_on left -1240

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
