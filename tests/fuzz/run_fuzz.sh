#!/usr/bin/env bash
# Runs one fuzz target for SECONDS on its seed corpus, growing a working corpus, and prints
#   fuzz NAME execs N crashes N
# A crashing input (also a leak, a timeout or running out of memory) is kept in ARTIFACTS as
# NAME-crash-<hash> and the like, with libFuzzer's report on the error stream; the exit code is 1.
#   run_fuzz.sh BINARY NAME SECONDS SEEDS WORK ARTIFACTS
# WORK is the working corpus, kept between runs; empty for a temporary one.
set -euo pipefail
binary=$1 name=$2 seconds=$3 seeds=$4 work=$5 artifacts=$6

log=$(mktemp)
cleanup=("$log")
if [ -z "$work" ]; then
  work=$(mktemp -d)
  cleanup+=("$work")
fi
trap 'rm -rf "${cleanup[@]}"' EXIT
mkdir -p "$work" "$artifacts"

status=0
# New inputs go to the first corpus folder: the working one, never the committed seeds.
"$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts/$name-" \
  "$work" "$seeds" >"$log" 2>&1 || status=$?
execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
crashes=$(grep -c 'Test unit written to ' "$log" || true)
echo "fuzz $name execs ${execs:-0} crashes $crashes"
if [ "$status" -ne 0 ]; then
  tail -n 80 "$log" >&2
  exit 1
fi
