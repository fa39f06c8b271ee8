#!/usr/bin/env bash
# vorlint-sim --chaos: a short run ends with four zeros, and the same seed gives the same run.
set -u
sim=$1
fails=0
first=$("$sim" --chaos --steps 20000 --seed 1)
rc=$?
last=$(printf '%s\n' "$first" | tail -n 1)
if [ "$rc" != 0 ] || [ "$last" != "chaos steps 20000 outside 0 held 0 cursor 0 faults 0" ]; then
  echo "FAIL chaos run: exit $rc"; printf '%s\n' "$first"; fails=$((fails + 1))
fi
# Everything but the real time repeats.
second=$("$sim" --chaos --steps 20000 --seed 1)
if [ "$(printf '%s\n' "$first" | grep -v 'real time')" != "$(printf '%s\n' "$second" | grep -v 'real time')" ]; then
  echo "FAIL the same seed gave another run"; fails=$((fails + 1))
fi
"$sim" --chaos --steps 10 --speed 50 >/dev/null 2>&1
[ $? = 2 ] || { echo "FAIL --chaos with a game option is not refused"; fails=$((fails + 1)); }
"$sim" --steps 10 >/dev/null 2>&1
[ $? = 2 ] || { echo "FAIL --steps without --chaos is not refused"; fails=$((fails + 1)); }
exit $((fails > 0))
