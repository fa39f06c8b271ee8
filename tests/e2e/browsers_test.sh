#!/usr/bin/env bash
# Vorlint.exe plays stackem-practice.exe posing as other browsers under Wine: Edge with other tabs
# and a profile in its title (its zero-width space and the space after it read as Unicode), opened
# maximized, so that Vorlint restores it before it sizes it; and Firefox, which has no page-area
# window, from its first screen (a dialog, in a private window) under toolbars of other heights at
# its own zoom steps, and from its board at zoom 100 % and 133 %, found by looking under its
# toolbars. In each, within PLAY_SECONDS (60), the game's log shows the moves and cleared tiles
# asked for with no stray press.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_display || exit 1
e2e_use_unmanaged_windows  # so that a maximized browser stays maximized until restored

WORK=$(mktemp -d)
# The page's size as the practice game's log of that round last gave it: "W,H".
page_size() { e2e_last_page "$WORK/$1.log" | cut -d' ' -f2; }

e2e_play_round "Edge, maximized" 10 "$WORK/edge.log" --seed 21 --browser edge --tabs 3 --profile-name Work --maximized
e2e_check "Edge: opened maximized" grep -q '^page 0,' "$WORK/edge.log"
e2e_check "Edge: restored and sized to 848 x 600" test "$(page_size edge)" = "848,600"
# Firefox from its first screen, a dialog, under toolbars of other heights and at its own zoom
# steps: found below the toolbars once the button lights up under the pointer, then answered.
e2e_play_round "Firefox from Continue Game, toolbars 120, zoom 110 %" 3 "$WORK/firefox-first.log" --seed 21 \
  --browser firefox --start continue-game --toolbar 120 --zoom 110 --maximized --private
e2e_check "Firefox from Continue Game: pressed" grep -qx 'click "Continue Game"' "$WORK/firefox-first.log"
e2e_play_round "Firefox from Okay!, toolbars 41, zoom 133 %" 3 "$WORK/firefox-okay.log" --seed 22 \
  --browser firefox --start level-won --toolbar 41 --zoom 133 --maximized
e2e_check "Firefox from Okay!: pressed" grep -qx 'click "Okay!"' "$WORK/firefox-okay.log"
# Firefox seen first on its board.
e2e_play_round "Firefox at 100 %" 10 "$WORK/firefox.log" --seed 21 --browser firefox --start board
e2e_check "Firefox at 100 %: the page below the toolbars sized to 848 x 600" test "$(page_size firefox)" = "848,600"
e2e_play_round "Firefox at 133 %" 10 "$WORK/firefox133.log" --seed 21 --browser firefox --start board --zoom 133 --maximized
e2e_check "Firefox at 133 %: the page sized to 1131 x 800" test "$(page_size firefox133)" = "1131,800"

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
