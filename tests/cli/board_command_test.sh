#!/usr/bin/env bash
# vorlint-inspect board, bench and screen from the command line: answers, and exit 2 on bad input.
set -u
inspect=$1
fails=0
top=$'..........\n..........\n..........\n..........\n..........\n..........\n..........\n'

expect() {  # name, expected output, expected exit code, input, arguments...
  local name=$1 want=$2 code=$3 input=$4
  shift 4
  local got rc
  got=$(printf '%s' "$input" | "$inspect" "$@" 2>/dev/null)
  rc=$?
  if [ "$got" != "$want" ] || [ "$rc" != "$code" ]; then
    echo "FAIL $name: exit $rc, output:"; echo "$got"; fails=$((fails + 1))
  fi
}

expect combo $'best 6,10 to 1,9 cleared 10 chain 1 combo 10 last 2 special 0 groups 2\nstatus "10 combo!" bold' 0 \
  "$top"$'.2222.....\n.11112....\n344441....\n' board
expect "plain move" $'best 2,9 to 1,9 cleared 0 chain 0 combo 0 last 0 special 0 groups 2\nstatus "2,9  to  1,9"' 0 \
  "$top"$'..........\n.2........\n223.......\n' board -
expect "the planner beside the finder" $'best 2,9 to 1,9 cleared 0 chain 0 combo 0 last 0 special 0 groups 2\nstatus "2,9  to  1,9"\nplan 3,10 to 2,8 cleared 0 chain 0 combo 0 last 0 special 0 groups 2\nplan status "3,10  to  2,8"' 0 \
  "$top"$'..........\n.2........\n223.......\n' board - --plan
expect "no move for the planner" $'best none\nstatus "No move"\nplan none\nplan status "No move"' 0 \
  "$top"$'..3.......\n..2.......\n..3.......\n' board --plan --warning
expect "warning without plan" '' 2 "$top"$'..........\n.2........\n223.......\n' board --warning
expect "bad animal" 'status "Bad animal: 2,10"' 0 "$top"$'..........\n.1........\n..........\n' board
expect "no animals" 'status "No animals"' 0 "$top"$'..........\n..........\n..........\n' board
expect "no move" $'best none\nstatus "No move"' 0 "$top"$'..3.......\n..2.......\n..3.......\n' board
expect "bad kind" '' 2 "$top"$'..........\n..9.......\n..........\n' board
expect "short board" '' 2 $'..........\n' board
expect "two boards" '' 2 "$top"$'..........\n..........\n1.........\n---\n'"$top"$'..........\n..........\n1.........\n' board
expect "bad special" '' 2 "$top"$'..........\n..........\n1.........\nspecial 11,2\n' board
expect "missing file" '' 2 '' board /nonexistent/board.txt
expect "unknown command" '' 2 '' frob
expect "screen without origin" '' 2 '' screen /nonexistent/screen.bmp
expect "screen of a missing file" '' 2 '' screen /nonexistent/screen.bmp --origin 0,0

boards=$(mktemp)
pixel=$(mktemp)
trap 'rm -f "$boards" "$pixel"' EXIT
# A one-pixel 24-bit BMP: no game to be seen there.
printf 'BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >"$pixel"
expect "screen" 'status "No difficulty"' 0 '' screen "$pixel" --origin 0,0
printf '%s' "$top"$'..........\n.11112....\n344441....\n---\n'"$top"$'..........\n..........\n1.2.......\n' >"$boards"
out=$("$inspect" bench "$boards" --repeat 3)
if ! [[ $out =~ ^boards\ 2\ searches\ 6\ microseconds-per-search\ [0-9]+\.[0-9]+$'\n'signature\ [0-9]+$ ]]; then
  echo "FAIL bench: $out"; fails=$((fails + 1))
fi
expect "bench repeat" '' 2 '' bench "$boards" --repeat 0
expect "bench option" '' 2 '' bench "$boards" --times 3
expect "bench unplayable" '' 2 '' bench <(printf '%s' "$top"$'..........\n..........\n..........\n')

[ "$fails" -eq 0 ] && echo "all inspect checks passed"
exit "$fails"
