#!/usr/bin/env bash
# The Planner under Wine, switched on as a user would: Options > Game > Planner from the keyboard,
# the switch moved right, Save. Vorlint then plays the practice game with it: its first move is
# the Planner's, the one that the same deal's run on the simulated desktop plays first with the
# Planner on (vorlint-sim --planner), where the move finder plays another.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_display || exit 1
e2e_wine_ready
WORK=$(mktemp -d)
LOG="$WORK/practice.log"
SEED=21
# A folder of its own, so that the saved switch reaches no other test.
folder="$WINEPREFIX/drive_c/Vorlint Planner"
rm -rf "$folder"
mkdir -p "$folder"
cp "$VORLINT_WINDOWS_DIR/Vorlint.exe" "$folder/"

# The deal's first move with the Planner and with the move finder, as the simulated run plays it.
first_drag() { grep -m 1 -E '^drag .* accepted$' "$1" | sed 's/ accepted$//'; }
sim="${VORLINT_NATIVE_DIR:-$E2E_ROOT/build/native}/vorlint-sim"
"$sim" --games 1 --seed "$SEED" --minutes 1 --planner --log "$WORK/sim-planner.log" >/dev/null
"$sim" --games 1 --seed "$SEED" --minutes 1 --log "$WORK/sim-finder.log" >/dev/null
planned=$(first_drag "$WORK/sim-planner.log")
found=$(first_drag "$WORK/sim-finder.log")
echo "first move on the simulated desktop: Planner \"$planned\", move finder \"$found\""
e2e_check "on this deal the Planner's first move is not the move finder's" test -n "$planned" -a "$planned" != "$found"

e2e_start_practice "$LOG" --seed "$SEED" || { echo "FAIL the practice game did not come up"; exit 1; }
e2e_start "$folder/Vorlint.exe"
report=""
# Waits up to SECONDS (10) until a line of the probe's report starts with this text.
probe_until() {
  local start=$1
  starts_line() { report=$(e2e_probe) && awk -v s="$start" 'index($0, s) == 1 { found = 1 } END { exit !found }' <<<"$report"; }
  e2e_wait_for "${2:-10}" starts_line
}
probe_until 'control 200 "Ready"' 60 || { echo "FAIL Vorlint did not come up"; exit 1; }
e2e_check "the Planner is off at first" e2e_has_line "$report" 'menu 1.1.2 "Planner  Off" enabled'

# Alt+O, G, P opens the switch; Right turns it on; Alt+S saves.
e2e_menu_keys alt+o g p
e2e_check "the Planner's switch opens" probe_until 'control 201 "Planner"'
e2e_key_to_bar Right
e2e_check "moved right, it reads On" probe_until 'control 200 "On"'
e2e_key_to_bar alt+s
e2e_check "status: Planner saved" probe_until 'control 200 "Planner saved"'
e2e_check "the Game menu shows it on" e2e_has_line "$report" 'menu 1.1.2 "Planner  On" enabled'

e2e_press_start || { echo "FAIL Vorlint did not start playing"; exit 1; }
played() { [ "$(grep -c ' accepted$' "$LOG")" -ge 3 ]; }
e2e_check "moves are played" e2e_wait_for 90 played
e2e_check "the settings file holds it on (100 in byte 375)" \
  test "$(od -An -tu1 -j 374 -N1 "$folder/Pellucorde.sav" | tr -d ' ')" = 100
echo "first move under Wine: \"$(first_drag "$LOG")\""
e2e_check "the first is the Planner's" test "$(first_drag "$LOG")" = "$planned"
e2e_check "no stray press" test "$(grep -c '^stray ' "$LOG")" -eq 0

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
