#!/usr/bin/env bash
# stackem-practice.exe under Wine, played with the mouse as a user would: a bad option, the
# window found by its title, a resize to the game's page size, Play, a stray press, drags that
# are rejected and accepted (one released outside the window), the page's markers on screen,
# and the summary when the window closes.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_display || exit 1
e2e_wine_ready
GAME="$VORLINT_WINDOWS_DIR/stackem-practice.exe"
TITLE="Stack'em HD | Free Online Matching Puzzle Game | Pogo - Google Chrome"
WORK=$(mktemp -d)
LOG="$WORK/practice.log"

wine "$GAME" --title 9 >"$WORK/out" 2>&1
rc=$?
out=$(tr -d '\r' <"$WORK/out")
e2e_check "a bad option exits with code 2" test "$rc" -eq 2
e2e_check "a bad option is named" grep -qF -- '--title needs 1, 2, 3 or 4, not "9"' <<<"$out"

e2e_start "$GAME" --seed 5 --log "$(winepath -w "$LOG")"
page_line() { grep '^page ' "$LOG" 2>/dev/null | tail -n 1; }
placed() { [ -n "$(page_line)" ]; }
e2e_wait_for 60 placed || { echo "FAIL the practice window did not come up"; exit 1; }
read -r _ place size < <(page_line)
e2e_check "it opens with a page area of another size" test "$size" != "848,600"

xid=$(xdotool search --name "^${TITLE//|/\\|}\$" 2>/dev/null | head -n 1)
e2e_check "the window carries the game's browser title" test -n "$xid"

# Fit the page area to 848 x 600 by resizing the whole window by the difference.
eval "$(xdotool getwindowgeometry --shell "$xid")"
pw=${size%,*}; ph=${size#*,}
xdotool windowsize "$xid" $((WIDTH - (pw - 848))) $((HEIGHT - (ph - 600)))
fitted() { page_line | grep -q ' 848,600$'; }
e2e_check "the page area follows a resize" e2e_wait_for 10 fitted
read -r _ place size < <(page_line)
X=${place%,*}; Y=${place#*,}

# The mouse moves with --sync: xdotool waits until the pointer is there. The game writes no line
# when a tile is only pressed, so a press is held for a moment before the mouse moves on, as a
# hand would; every action's outcome is then waited for in the log.
click_page() {
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) && xdotool click 1
}
# A drag from one page point to another (or to a screen point with "screen").
drag_page() {
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) && xdotool mousedown 1
  sleep 0.1  # the press's hold: nothing on the screen or in the log shows a held tile
  if [ "$3" = screen ]; then xdotool mousemove --sync "$4" "$5"; else xdotool mousemove --sync $((X + $3)) $((Y + $4)); fi
  xdotool mouseup 1
}
logged() { grep -qxF -- "$1" "$LOG"; }
pixel() {
  import -window root "$WORK/shot.png"
  convert "$WORK/shot.png" -format "%[pixel:p{$((X + $1)),$((Y + $2))}]" info:
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }

e2e_check "the title shows Play" e2e_wait_for 10 pixel_is 415 485 "srgb(255,255,255)"
click_page 400 490
e2e_check "Play starts a game" e2e_wait_for 5 logged 'screen board'
e2e_check "the press was a click on Play" logged 'click "Play"'
e2e_check "the difficulty marker is on the board screen" e2e_wait_for 10 pixel_is 710 11 "srgb(205,155,82)"
e2e_check "the row gauge is calm" test "$(pixel 33 387)" = "srgb(209,176,118)"

click_page 100 100
e2e_check "a press on nothing is stray" e2e_wait_for 5 logged 'stray 100,100'

# Cell (c, r) has its middle at (185 + 45 (c - 1) + 22, 120 + 45 (r - 1) + 22).
drag_page 207 547 207 322
e2e_check "a drop on its own column is rejected" e2e_wait_for 5 logged 'drag 1,10 to 1 rejected'
# A level-1 column holds three or four tiles: the whole of column 1 fits on column 2.
drag_page 207 547 252 322
e2e_check "a legal drag is accepted" e2e_wait_for 5 logged 'drag 1,10 to 2 accepted'
drag_page 297 547 screen 5 5
e2e_check "a release outside the window still ends the drag" e2e_wait_for 5 logged 'drag 3,10 to 0 rejected'

xdotool windowactivate --sync "$xid" >/dev/null 2>&1 || true
xdotool key --window "$xid" alt+F4 2>/dev/null
summary() { grep -qE '^summary moves 1 cleared [0-9]+ stray 1 games 1 score [0-9]+$' "$LOG"; }
e2e_check "closing the window writes the summary" e2e_wait_for 10 summary

echo "--- log"
cat "$LOG"
rm -rf "$WORK"
echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
