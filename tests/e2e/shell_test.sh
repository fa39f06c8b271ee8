#!/usr/bin/env bash
# The bar under Wine: placement, topmost order, menus before and after start-up, Start from the
# keyboard, Ctrl pausing, the keyboard hook only while running, Quit ending the process.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_display || exit 1
e2e_wine_ready

# Wine traces each call of a hook (+hook): the trace tells whether key presses pass through Vorlint.
HOOKS=$(mktemp)
WINEDEBUG=+hook E2E_STDERR=$HOOKS e2e_start "$VORLINT_WINDOWS_DIR/Vorlint.exe"
vorlint_pid=$E2E_LAST_PID
keyboard_hook_calls() { grep -c 'calling hook .* WH_KEYBOARD_LL' "$HOOKS"; }
report=""
ready() { report=$(e2e_probe) && grep -q '^control 200 "Ready"' <<<"$report"; }
e2e_wait_for 60 ready || { echo "FAIL Vorlint did not come up"; echo "$report"; exit 1; }
# Under Wine a report taken right after start-up has now and then shown the window at the size
# and place it was created with (240 x 120 at 0,0) while its client area was already in the
# corner; the placement is judged once the report shows it (within 5 s): a bar that never gets
# there still fails.
placed() { report=$(e2e_probe) && e2e_has_line "$report" "client 128 32"; }
e2e_wait_for 5 placed
echo "$report"

screen_w=$(awk '$1=="screen"{print $2}' <<<"$report")
read -r _ wx wy ww _ < <(grep '^window ' <<<"$report")
e2e_check "client area is 128 x 32" e2e_has_line "$report" "client 128 32"
e2e_check "right edge at the screen's right edge" test $((wx + ww)) -eq "$screen_w"
e2e_check "top edge at 0" test "$wy" -eq 0
e2e_check "topmost" e2e_has_line "$report" "topmost 1"
e2e_check "caption" e2e_has_line "$report" 'title "Vorlint"'
expected_menu='menu 1 "&Options" enabled
menu 1.1 "&Game" enabled
menu 1.1.1 "Speed  90" enabled
menu 1.1.2 "Planner  Off" enabled
menu 1.2 "&Snoozy" enabled
menu 1.2.1 "Frequency  0:00" enabled
menu 1.2.2 "Duration  0:00" enabled
menu 1.3 "&Picture" enabled
menu 1.4 "&About" enabled
menu 1.5 "&Quit" enabled
menu 2 "&Start" enabled'
e2e_check "menus after start-up" test "$(grep '^menu ' <<<"$report")" = "$expected_menu"
e2e_check "scroll bar below the client area, disabled" e2e_has_line "$report" 'control 300 "" 8 34 112 16 disabled'

# Alt+S chooses Start: the caption becomes the running time and Options greys out.
running() { report=$(e2e_probe) && grep -qE '^menu 2 "0:0[0-9]" enabled' <<<"$report"; }
# Wine can drop a key while it is still giving the window the focus: the key is sent again, up to
# three times, but only while the caption still reads "&Start".
alt_s_starts() {
  local try
  for try in 1 2 3; do
    e2e_probe | grep -qx 'menu 2 "&Start" enabled' || break
    e2e_key_to_bar alt+s
    e2e_wait_for 4 running && return 0
  done
  running
}
e2e_check "Alt+S starts it" alt_s_starts
e2e_check "Options disabled while running" grep -q '^menu 1 "&Options" grayed' <<<"$report"
# While it runs, a key press of the desktop passes through its keyboard hook: the watch for Ctrl.
calls=$(keyboard_hook_calls)
xdotool key shift
hooked() { [ "$(keyboard_hook_calls)" -gt "$calls" ]; }
e2e_check "running, a key press passes through the keyboard hook" e2e_wait_for 5 hooked
counted() { report=$(e2e_probe) && grep -qE '^menu 2 "0:0[2-9]" enabled' <<<"$report"; }
e2e_check "the running time counts" e2e_wait_for 15 counted

# Ctrl, held briefly, pauses.
e2e_ctrl_press
paused() { report=$(e2e_probe) && grep -q '^menu 2 "&Start" enabled' <<<"$report"; }
e2e_check "Ctrl pauses" e2e_wait_for 5 paused
e2e_check "status reads Paused" grep -q '^control 200 "Paused"' <<<"$report"
e2e_check "Options enabled when paused" grep -q '^menu 1 "&Options" enabled' <<<"$report"
# Paused, the hook is out: no key press of the desktop waits on Vorlint's thread. Nothing shows a
# press that went nowhere, so the trace is read a second after it (a fixed pause).
calls=$(keyboard_hook_calls)
xdotool key shift
sleep 1
e2e_check "paused, a key press passes no hook of Vorlint's" test "$(keyboard_hook_calls)" -eq "$calls"

# One Vorlint at a time: a second start while one runs brings the running bar to the front and
# ends. Another window has the keyboard first, as when the user starts Vorlint from Explorer.
e2e_start "$VORLINT_WINDOWS_DIR/stackem-practice.exe"
practice_pid=$E2E_LAST_PID
game_xid=""
game_up() { game_xid=$(xdotool search --name "Stack'em HD" 2>/dev/null | head -n 1); [ -n "$game_xid" ]; }
e2e_wait_for 60 game_up || echo "FAIL the practice game did not come up"
game_focused() {
  timeout 5 xdotool windowfocus --sync "$game_xid" 2>/dev/null
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$game_xid" ]
}
e2e_check "the game has the keyboard" e2e_wait_for 10 game_focused
# Wine in Xvfb has no window manager to move the X focus: the system's foreground window tells.
in_front() { e2e_probe --no-menu | grep -qx 'foreground 1'; }
e2e_check "the bar is not in front before" test "$(e2e_probe --no-menu | grep '^foreground ')" = "foreground 0"
e2e_start "$VORLINT_WINDOWS_DIR/Vorlint.exe"
second_pid=$E2E_LAST_PID
second_gone() { ! kill -0 "$second_pid" 2>/dev/null; }
e2e_check "a second start ends" e2e_wait_for 30 second_gone
e2e_check "the first keeps running" kill -0 "$vorlint_pid"
e2e_check "one bar on the screen" test "$(xdotool search --name '^Vorlint$' 2>/dev/null | wc -l)" -eq 1
e2e_check "the running bar came to the front" e2e_wait_for 5 in_front
kill "$practice_pid" 2>/dev/null  # the rest is the bar alone
practice_gone() { ! kill -0 "$practice_pid" 2>/dev/null; }
e2e_wait_for 10 practice_gone

# Quit from the Options menu ends the process.
e2e_menu_keys alt+o q
gone() { ! kill -0 "$vorlint_pid" 2>/dev/null; }
e2e_check "Quit ends the process" e2e_wait_for 10 gone

# Closing the window (Alt+F4) ends the process too, also while it runs.
e2e_start "$VORLINT_WINDOWS_DIR/Vorlint.exe"
vorlint_pid=$E2E_LAST_PID
e2e_wait_for 60 ready || { echo "FAIL Vorlint did not come up again"; exit 1; }
alt_s_starts
e2e_key_to_bar alt+F4
e2e_check "closing the window ends the process" e2e_wait_for 10 gone

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
