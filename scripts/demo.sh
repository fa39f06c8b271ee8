#!/usr/bin/env bash
# The demo: Vorlint.exe under Wine, on the user's display when there is one, else in Xvfb, with
# the practice game stackem-practice.exe as its opponent. Start is pressed as a user would; a few
# seconds later a screenshot of the desktop goes to out/demo.png and a summary, with the end of
# the practice game's log, to out/demo-summary.txt, and everything started is ended.
set -u
E2E_USE_DISPLAY=1
source "$(dirname "$0")/../tests/e2e/lib.sh"
OUT="$E2E_ROOT/out"
mkdir -p "$OUT"
e2e_start_display || exit 1
e2e_wine_ready

rm -f "$OUT/practice.log"
e2e_start "$VORLINT_WINDOWS_DIR/stackem-practice.exe" --log "$(winepath -w "$OUT/practice.log")"
e2e_start "$VORLINT_WINDOWS_DIR/Vorlint.exe"
up() { e2e_probe --no-menu | grep -q '^control 200 "Ready"'; }
e2e_wait_for 60 up || { echo "Vorlint did not start" >&2; exit 1; }
e2e_key_to_bar alt+s
sleep "${DEMO_SECONDS:-5}"

import -window root "$OUT/demo.png"
{
  echo "Vorlint demo, $(date -u '+%Y-%m-%d %H:%M UTC'), display $DISPLAY"
  e2e_probe
  echo "Practice game log (last lines):"
  tail -n 20 "$OUT/practice.log" 2>/dev/null
} >"$OUT/demo-summary.txt"
cat "$OUT/demo-summary.txt"
echo "Screenshot: $OUT/demo.png"
