#!/usr/bin/env bash
# The search signature of the committed board sets (bench/boards). Any change of the move
# search's answers changes it; when the change is meant, put the new numbers that
# `vorlint-inspect bench FILE` prints here, in the same commit, and say why in its message.
set -u
inspect=$1
sets=$2
fails=0

check() {  # file, expected signature
  local got
  got=$("$inspect" bench "$sets/$1" | sed -n 's/^signature //p')
  if [ "$got" != "$2" ]; then
    echo "FAIL $1: signature '$got', expected $2"
    fails=$((fails + 1))
  fi
}

check realistic.txt 13562857486964632077
check varied.txt 4111990365716850713

[ "$fails" -eq 0 ] && echo "search signatures unchanged"
exit "$fails"
