#!/usr/bin/env bash
# One player, even with administrator rights. A Vorlint that runs as administrator holds its mark
# (the mutex Local\Vorlint.Running) where a start without those rights may not open it: that start
# must not play beside it. Here a helper holds the mark so, with no bar behind it to bring to the
# front: the start says in a message box that Vorlint runs already, shows no bar of its own, and
# ends when the box is closed.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_display || exit 1
e2e_wine_ready
WORK=$(mktemp -d)
MARK='Local\Vorlint.Running'

wine "$VORLINT_WINDOWS_DIR/vorlint-hold-mutex.exe" "$MARK" 300 >"$WORK/holder.txt" 2>/dev/null &
E2E_PIDS+=($!)
holding() { grep -q '^holding' "$WORK/holder.txt"; }
e2e_wait_for 60 holding || { echo "FAIL the helper did not take the mutex: $(cat "$WORK/holder.txt")"; exit 1; }
# The mark refuses this user, as an administrator's refuses a start without the rights.
refused=$(timeout 30 wine "$VORLINT_WINDOWS_DIR/vorlint-hold-mutex.exe" "$MARK" 0 2>/dev/null | tr -d '\r')
e2e_check "the held mark refuses this user (error 5, access denied)" test "$refused" = "cannot make it: error 5"

e2e_start "$VORLINT_WINDOWS_DIR/Vorlint.exe"
vorlint_pid=$E2E_LAST_PID
report=""
box_up() { report=$(e2e_probe --dialog Vorlint) && grep -q '^control 65535 ' <<<"$report"; }
e2e_check "a message box comes up" e2e_wait_for 60 box_up
echo "$report"
e2e_check "it says Vorlint runs already" grep -q '^control 65535 "Vorlint is already running' <<<"$report"
e2e_check "no bar of this start's own" e2e_has_line "$(e2e_probe --no-menu)" "no window"
e2e_check "the start still runs while the box is up" kill -0 "$vorlint_pid"
box_xid=$(xdotool search --name '^Vorlint$' 2>/dev/null | head -n 1)
timeout 5 xdotool windowfocus --sync "$box_xid" 2>/dev/null || xdotool windowfocus "$box_xid"
xdotool key Return
gone() { ! kill -0 "$vorlint_pid" 2>/dev/null; }
e2e_check "closing the box ends the start" e2e_wait_for 10 gone
e2e_check "and no bar came up" e2e_has_line "$(e2e_probe --no-menu)" "no window"

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
