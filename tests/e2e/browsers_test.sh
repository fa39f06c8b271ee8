#!/usr/bin/env bash
# Vorlint.exe plays stackem-practice.exe posing as other browsers under Wine: Edge with other tabs
# and a profile in its title (its zero-width space read as Unicode), opened maximized, so that
# Vorlint restores it before it sizes it; and Firefox, which has no page-area window, at zoom 100 %
# and at one of its own zoom steps (133 %), found by looking under its toolbars. In each, within
# PLAY_SECONDS (60), the game's log shows 10 accepted moves and 10 cleared tiles with no stray press.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_display || exit 1
e2e_use_unmanaged_windows  # so that a maximized browser stays maximized until restored

# Plays one browser until enough moves are made; the arguments go to the practice game.
play_in() {
  local what=$1
  shift
  local work log
  work=$(mktemp -d)
  log="$work/practice.log"
  e2e_start "$VORLINT_WINDOWS_DIR/stackem-practice.exe" --seed 21 --log "$(winepath -w "$log")" "$@"
  local practice=$E2E_LAST_PID
  placed() { grep -q '^page ' "$log" 2>/dev/null; }
  e2e_wait_for 60 placed || { echo "FAIL $what: the practice game did not come up"; E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  e2e_start "$VORLINT_WINDOWS_DIR/Vorlint.exe"
  local vorlint=$E2E_LAST_PID
  up() { e2e_probe --no-menu | grep -q '^control 200 "Ready"'; }
  e2e_wait_for 60 up || { echo "FAIL $what: Vorlint did not come up"; E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  e2e_press_start || { echo "FAIL $what: Vorlint did not start playing"; E2E_FAILURES=$((E2E_FAILURES + 1)); return; }
  count_play() {
    accepted=$(grep -c ' accepted$' "$log")
    stray=$(grep -c '^stray ' "$log")
    cleared=$(awk '$1 == "clear" { n += $2 } END { print n + 0 }' "$log")
  }
  played_enough() { count_play; [ "$accepted" -ge 10 ] && [ "$cleared" -ge 10 ]; }
  local start=$SECONDS
  e2e_wait_for "${PLAY_SECONDS:-60}" played_enough
  count_play
  echo "$what: after $((SECONDS - start)) s accepted $accepted stray $stray cleared $cleared," \
    "page $(grep '^page ' "$log" | tail -n 1 | cut -d' ' -f2-), status $(e2e_probe --no-menu | sed -nE 's/^control 200 (".*") -?[0-9]+ .*/\1/p')"
  e2e_check "$what: moves were accepted" test "$accepted" -ge 10
  e2e_check "$what: tiles were cleared" test "$cleared" -ge 10
  e2e_check "$what: no stray press" test "$stray" -eq 0
  E2E_LOG=$log
  kill "$vorlint" "$practice" 2>/dev/null
  wineserver -w 2>/dev/null || true
}

play_in "Edge, maximized" --browser edge --tabs 3 --profile-name Work --maximized
e2e_check "Edge: opened maximized" grep -q '^page 0,' "$E2E_LOG"
e2e_check "Edge: restored and sized to 848 x 600" test "$(grep '^page ' "$E2E_LOG" | tail -n 1 | cut -d' ' -f3)" = "848,600"
# Firefox is found by looking at its board: its dialogs alone do not tell where its toolbars end.
play_in "Firefox at 100 %" --browser firefox --start board
e2e_check "Firefox at 100 %: the page below the toolbars sized to 848 x 600" \
  test "$(grep '^page ' "$E2E_LOG" | tail -n 1 | cut -d' ' -f3)" = "848,600"
play_in "Firefox at 133 %" --browser firefox --start board --zoom 133 --maximized
e2e_check "Firefox at 133 %: the page sized to 1131 x 800" \
  test "$(grep '^page ' "$E2E_LOG" | tail -n 1 | cut -d' ' -f3)" = "1131,800"

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
