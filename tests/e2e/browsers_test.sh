#!/usr/bin/env bash
# Vorlint.exe plays stackem-practice.exe posing as other browsers under Wine: Edge with other tabs
# and a profile in its title (its zero-width space read as Unicode), opened maximized, so that
# Vorlint restores it before it sizes it; and Firefox, which has no page-area window, at zoom 100 %
# and at one of its own zoom steps (133 %), found by looking under its toolbars. In each, within
# PLAY_SECONDS (60), the game's log shows 10 accepted moves and 10 cleared tiles with no stray press.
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
# Firefox is found by looking at its board: its dialogs alone do not tell where its toolbars end.
e2e_play_round "Firefox at 100 %" 10 "$WORK/firefox.log" --seed 21 --browser firefox --start board
e2e_check "Firefox at 100 %: the page below the toolbars sized to 848 x 600" test "$(page_size firefox)" = "848,600"
e2e_play_round "Firefox at 133 %" 10 "$WORK/firefox133.log" --seed 21 --browser firefox --start board --zoom 133 --maximized
e2e_check "Firefox at 133 %: the page sized to 1131 x 800" test "$(page_size firefox133)" = "1131,800"

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
