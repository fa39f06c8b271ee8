#!/usr/bin/env bash
# Runs end-to-end tests many times in a row, to show that they pass the first time, every time:
#   tests/e2e/repeat.sh [RUNS] [NAME ...]     (RUNS 20; NAME as in pause for pause_test.sh; all by default)
# Each run of each test goes to out/repeat/NAME-RUN.txt; a line per run says how it ended, and the
# last line "repeat runs N passed N failed N". A failed run does not stop the others.
set -u
cd "$(dirname "$0")/../.."
RUNS=${1:-20}
[[ "$RUNS" =~ ^[1-9][0-9]*$ ]] || { echo "usage: tests/e2e/repeat.sh [RUNS] [NAME ...]" >&2; exit 2; }
shift $(($# > 0 ? 1 : 0))
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for script in tests/e2e/*_test.sh; do names+=("$(basename "$script" _test.sh)"); done
fi
for name in "${names[@]}"; do
  [ -f "tests/e2e/${name}_test.sh" ] || { echo "no test tests/e2e/${name}_test.sh" >&2; exit 2; }
done
export VORLINT_NATIVE_DIR=${VORLINT_NATIVE_DIR:-$PWD/build/native}
mkdir -p out/repeat
passed=0 failed=0
for run in $(seq 1 "$RUNS"); do
  for name in "${names[@]}"; do
    log="out/repeat/$name-$run.txt"
    begin=$SECONDS
    # As ctest runs it, with the same bound.
    if timeout 600 bash "tests/e2e/${name}_test.sh" >"$log" 2>&1; then
      passed=$((passed + 1))
      echo "run $run $name passed ($((SECONDS - begin)) s)"
    else
      failed=$((failed + 1))
      echo "run $run $name FAILED ($((SECONDS - begin)) s): $(grep -m1 FAIL "$log")"
    fi
  done
done
echo "repeat runs $RUNS passed $passed failed $failed"
[ "$failed" -eq 0 ]
