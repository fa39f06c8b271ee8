#!/usr/bin/env bash
# The running program presses what its reader reads. The practice game shows screenshots as its
# page (--picture): each dialog of the table drawn with only its two points, resting and lit, at
# the edge of the tolerance and just beyond it, and boards of plain blocks whose colours vary
# within the tolerance. vorlint-inspect reads each file; Vorlint.exe, playing under Wine, must press
# each dialog inside the click rectangle the reader names, drag each board's best move from the
# cell the reader names, and press nothing where the reader refuses the screen. One Vorlint plays
# throughout; a practice window is opened for each picture in turn. PICTURE_BROWSER (chrome) sets
# the browser the practice game poses as; PICTURE_CASES (a regular expression) picks cases by name:
# by default each dialog at the edge of its tolerance, beyond it, drawn as a block (lit where it has
# a lit look), and the boards; "." takes every case (the two points alone at rest and lit as well).
set -u
source "$(dirname "$0")/lib.sh"
NATIVE=${VORLINT_NATIVE_DIR:-$E2E_ROOT/build/native}
BROWSER=${PICTURE_BROWSER:-chrome}
e2e_start_display || exit 1
e2e_wine_ready
WORK=$(mktemp -d)
mkdir "$WORK/cases"
"$NATIVE/write_picture_cases" "$WORK/cases" --seed 35 --boards 4 || { echo "FAIL the pictures could not be written"; exit 1; }

e2e_start_vorlint || { echo "FAIL Vorlint did not come up"; exit 1; }
VORLINT_PID=$E2E_LAST_PID
e2e_press_start || { echo "FAIL Vorlint did not start playing"; exit 1; }

# Whether the practice LOG shows a press and its release.
pressed() { grep -q '^release ' "$1" 2>/dev/null; }
# Whether X,Y lies in the rectangle from X0,Y0 of W x H.
inside() {
  local x=${1%,*} y=${1#*,} x0=${2%,*} y0=${2#*,} w=${3%,*} h=${3#*,}
  [ "$x" -ge "$x0" ] && [ "$x" -lt $((x0 + w)) ] && [ "$y" -ge "$y0" ] && [ "$y" -lt $((y0 + h)) ]
}
# The rectangle a press on board cell C,R lands in: 10 to 34 pixels inside the cell.
cell_rect() { echo "$((185 + 45 * (${1%,*} - 1) + 10)),$((120 + 45 * (${1#*,} - 1) + 10)) 25,25"; }

DEFAULT_CASES='-edge$|-beyond$|-lit-block$|^dialog-(08|11|12)-block$|^board-'
cases=0 agreed=0 refusals=0
while read -r name origin; do
  [[ $name =~ ${PICTURE_CASES:-$DEFAULT_CASES} ]] || continue
  file="$WORK/cases/$name.bmp"
  reading=$("$NATIVE/vorlint-inspect" screen "$file" --origin "$origin")
  log="$WORK/$name.log"
  e2e_start_practice "$log" --browser "$BROWSER" --picture "$(winepath -w "$file")" --origin "$origin" ||
    { echo "FAIL $name: the practice window did not come up"; E2E_FAILURES=$((E2E_FAILURES + 1)); continue; }
  practice_pid=$E2E_LAST_PID
  cases=$((cases + 1))
  if [[ $reading == dialog* ]]; then
    read -r _ row _ _ click size <<<"${reading//\"*\"/caption}"
    e2e_wait_for 20 pressed "$log"
    at=$(awk '$1 == "press" { print $2; exit }' "$log")
    if [ -n "$at" ] && inside "$at" "$click" "$size" && [ "$(grep -c '^press ' "$log")" -eq 1 ]; then
      agreed=$((agreed + 1))
      echo "ok   $name: dialog $row pressed at $at"
    else
      echo "FAIL $name: the reader reads dialog $row (click $click $size); pressed: ${at:-nothing}"
      E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
  elif best=$(sed -n 's/^best \([0-9]*,[0-9]*\) to \([0-9]*,[0-9]*\) .*/\1 \2/p' <<<"$reading") && [ -n "$best" ]; then
    read -r source target <<<"$best"
    e2e_wait_for 20 pressed "$log"
    at=$(awk '$1 == "press" { print $2; exit }' "$log")
    to=$(awk '$1 == "release" { print $2; exit }' "$log")
    if [ -n "$at" ] && inside "$at" $(cell_rect "$source") && inside "$to" $(cell_rect "$target"); then
      agreed=$((agreed + 1))
      echo "ok   $name: dragged $source to $target"
    else
      echo "FAIL $name: the reader plays $source to $target; pressed ${at:-nothing}, released ${to:-nothing}"
      E2E_FAILURES=$((E2E_FAILURES + 1))
    fi
  else
    # A refusal: nothing is pressed, however long the program looks (longer than a step's pace,
    # the resize and the search at other zoom steps take together).
    refusals=$((refusals + 1))
    sleep 3
    if grep -q '^press ' "$log"; then
      echo "FAIL $name: the reader refuses it (${reading//$'\n'/ }), yet it was pressed"
      E2E_FAILURES=$((E2E_FAILURES + 1))
    else
      agreed=$((agreed + 1))
      echo "ok   $name: refused, nothing pressed"
    fi
  fi
  kill "$practice_pid" 2>/dev/null
  e2e_wait_for 10 bash -c "! kill -0 $practice_pid 2>/dev/null"
done <"$WORK/cases/cases.txt"
kill -0 "$VORLINT_PID" 2>/dev/null || { echo "FAIL Vorlint ended"; E2E_FAILURES=$((E2E_FAILURES + 1)); }

echo "pictures $cases pressed as the reader reads them $agreed (refusals $refusals)"
echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
