#!/usr/bin/env bash
# Vorlint.exe, its bar on the primary monitor, plays stackem-practice.exe on a second monitor under
# Wine, given two monitors by Xorg's dummy driver: once to the right of the primary, once to its
# left, at negative coordinates. Each time the game's log shows 10 accepted moves and 10 cleared
# tiles within PLAY_SECONDS (60), no press lands beside the game, and the bar stays on the primary.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_two_monitors || { echo "FAIL Xorg with two monitors did not start"; exit 1; }
e2e_wine_ready

WORK=$(mktemp -d)

play_on() {
  local side=$1 x=$2
  e2e_place_second_monitor "$side"
  local log="$WORK/$side.log"
  e2e_play_round "$side" 10 "$log" --seed 21 --position "$x,40" || return
  read -r _ wx wy ww _ < <(grep '^window ' <<<"$E2E_BAR")
  e2e_check "$side: the bar sits in the primary's top-right corner" test "$((wx + ww)),$wy" = "1280,0"
  local page
  page=$(e2e_last_page "$log")
  e2e_check "$side: the game's page is on the second monitor" test "$(( ${page%%,*} * (x < 0 ? -1 : 1) ))" -gt 0
  e2e_check "$side: resized to 848 x 600" test "${page#* }" = "848,600"
}

play_on right 1320
play_on left -1240

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
