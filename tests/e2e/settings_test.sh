#!/usr/bin/env bash
# The option editor, the settings file, Picture and About under Wine, driven as a user would:
# menus from the keyboard, the scroll bar with the mouse. The program runs from a folder with
# a non-ASCII name; at the end that folder is made read-only and a save must fail safely.
# E2E_DPI (96) sets the display scaling: the bar's sizes and the clicks' places scale with it.
set -u

# Root ignores folder permissions; without the capability to override them, a read-only folder
# is read-only to this test and every program it starts, the Wine server included.
if [ "$(id -u)" = 0 ] && [ -z "${VORLINT_E2E_UNPRIVILEGED:-}" ] && command -v setpriv >/dev/null; then
  export VORLINT_E2E_UNPRIVILEGED=1
  exec setpriv --bounding-set -dac_override,-dac_read_search bash "$0" "$@"
fi

source "$(dirname "$0")/lib.sh"
DPI=${E2E_DPI:-96}
e2e_start_display || exit 1
e2e_use_dpi "$DPI"
e2e_wine_ready

folder="$WINEPREFIX/drive_c/Vorlint Zoë"
settings="$folder/Pellucorde.sav"
rm -rf "$folder"
mkdir -p "$folder"
cp "$VORLINT_WINDOWS_DIR/Vorlint.exe" "$folder/"
trap 'chmod -R u+w "$folder" 2>/dev/null; e2e_cleanup' EXIT

report=""
vorlint_pid=""
launch() {
  e2e_start "$folder/Vorlint.exe"
  vorlint_pid=$E2E_LAST_PID
  ready() { report=$(e2e_probe) && grep -q '^control 200 "Ready"' <<<"$report"; }
  e2e_wait_for 60 ready || { echo "FAIL Vorlint did not come up"; echo "$report"; exit 1; }
}
quit() {
  e2e_menu_keys alt+o q
  gone() { ! kill -0 "$vorlint_pid" 2>/dev/null; }
  e2e_wait_for 10 gone || echo "FAIL Vorlint did not quit"
}
# Waits until a line of the probe's report starts with this text.
probe_until() {
  local start=$1
  starts_line() { report=$(e2e_probe) && awk -v s="$start" 'index($0, s) == 1 { found = 1 } END { exit !found }' <<<"$report"; }
  e2e_wait_for "${2:-10}" starts_line
}
# Presses a key in an X window, as a user would after clicking it.
key_to_xid() {
  timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  xdotool key --clearmodifiers "$2"
}
dialog_up() { report=$(e2e_probe --dialog "$1") && grep -q '^control 65535 ' <<<"$report"; }
dialog_gone() { [ "$(e2e_probe --dialog "$1")" = "no window" ]; }
# The byte at a 1-based position of a file, in decimal.
byte_at() { od -An -tu1 -j $(($2 - 1)) -N1 "$1" | tr -d ' '; }
# The scroll bar's position in a report of the probe.
scroll_of() { awk '$1 == "scroll" && $2 == 300 { print $3 }' <<<"$1"; }
# A left click on the scroll bar at a point of the bar's client area, as a user would; waits
# until the scroll bar's position has moved.
click_scroll() {
  local ox oy before
  read -r _ ox oy < <(grep '^origin ' <<<"$report")
  before=$(scroll_of "$report")
  xdotool mousemove $((ox + $(e2e_scaled "$1" "$DPI"))) $((oy + $(e2e_scaled "$2" "$DPI"))) click 1
  moved() { report=$(e2e_probe --no-menu) && [ "$(scroll_of "$report")" != "$before" ]; }
  e2e_wait_for 10 moved
}
# The scroll bar is at (8, 34), 112 x 16 at 96 DPI: its arrows are 16 pixels wide at either end.
click_right_arrow() { click_scroll 112 42; }
click_left_arrow() { click_scroll 15 42; }
click_trough_right() { click_scroll 100 42; }

# First start: an empty settings file, the defaults in the menus.
launch
e2e_check "an empty settings file is created" test -f "$settings" -a ! -s "$settings"
e2e_check "Speed menu shows the default" grep -q '^menu 1.1.1 "Speed  90" enabled' <<<"$report"

# Speed: Alt+O, G, S opens the editor; ten clicks on the right arrow; Alt+S saves.
e2e_menu_keys alt+o g s
e2e_check "the Speed editor opens at 90" probe_until 'control 200 "90"'
e2e_check "its title" grep -q '^control 201 "Speed"' <<<"$report"
e2e_check "the scroll bar is enabled at 90" grep -q '^scroll 300 90$' <<<"$report"
e2e_check "\"&Save\" alone in the menu bar" test "$(grep '^menu ' <<<"$report")" = 'menu 1 "&Save" enabled'
read -r _ _ open_height < <(grep '^client ' <<<"$report")
talk_height=$(awk '$1=="control" && $2=="202" {print $(NF)}' <<<"$report")
# The growth is 50 at 96 DPI plus the explanation, rounded to whole pixels of the model: exact at
# 96 DPI, within a pixel at any other.
grown_by=$((open_height - $(e2e_scaled 82 "$DPI") - talk_height))
e2e_check "the window grew by the explanation's height plus 50" test "${grown_by#-}" -le $((DPI == 96 ? 0 : 1))
e2e_check "the explanation is word-wrapped at 120 pixels" test "$talk_height" -gt "$(e2e_scaled 13 "$DPI")"
for _ in 1 2 3 4 5 6 7 8 9 10; do click_right_arrow; done
e2e_check "the status follows the scroll bar to 100" probe_until 'control 200 "100"'
e2e_key_to_bar alt+s
e2e_check "status: Speed saved" probe_until 'control 200 "Speed saved"'
e2e_check "the Speed caption reads 100" grep -q '^menu 1.1.1 "Speed  100" enabled' <<<"$report"
e2e_check "back at the resting height" e2e_has_line "$report" "client $(e2e_scaled 128 "$DPI") $(e2e_scaled 32 "$DPI")"
e2e_check "the menu bar holds Options and Start" \
  test "$(grep -E '^menu [0-9]+ ' <<<"$report")" = $'menu 1 "&Options" enabled\nmenu 2 "&Start" enabled'
e2e_check "the file is 1024 bytes" test "$(stat -c %s "$settings")" -eq 1024
e2e_check "it holds 100 at position 371" test "$(byte_at "$settings" 371)" = 100
e2e_check "and 255 where nothing is kept" test "$(byte_at "$settings" 1)" = 255

# Frequency: Alt+O, S, F; ten clicks in the trough right of the thumb make 50, which reads 4:06.
e2e_menu_keys alt+o s f
e2e_check "the Frequency editor opens at 0:00" probe_until 'control 200 "0:00"'
# The open editor has the keyboard: End and Home move the bar to its ends.
e2e_key_to_bar End
e2e_check "End gives 59:59" probe_until 'control 200 "59:59"'
e2e_key_to_bar Home
e2e_check "Home gives 0:00" probe_until 'control 200 "0:00"'
for _ in 1 2 3 4 5 6 7 8 9 10; do click_trough_right; done
e2e_check "Frequency 50 reads 4:06 live" probe_until 'control 200 "4:06"'
e2e_key_to_bar alt+s
e2e_check "status: Frequency saved" probe_until 'control 200 "Frequency saved"'
e2e_check "the Frequency caption reads 4:06" grep -q '^menu 1.2.1 "Frequency  4:06" enabled' <<<"$report"
e2e_check "the file holds 50 at position 373" test "$(byte_at "$settings" 373)" = 50

# Picture: Vorlint.bmp at the screen's size, and the message that says where.
e2e_menu_keys alt+o p
e2e_check "the Picture message appears" e2e_wait_for 20 dialog_up Picture
e2e_check "it names the file" grep -qF 'A picture file named "Vorlint" was just created' <<<"$report"
e2e_check "it gives the location" e2e_has_line "$report" 'C:\Vorlint Zoë\Vorlint.bmp'
bmp="$folder/Vorlint.bmp"
read -r _ screen_w screen_h < <(e2e_probe | grep '^screen ')
bmp_w=$(od -An -tu4 -j18 -N4 "$bmp" | tr -d ' ')
bmp_h=$(od -An -tu4 -j22 -N4 "$bmp" | tr -d ' ')
e2e_check "Vorlint.bmp has the screen's size" test "$bmp_w x $bmp_h" = "$screen_w x $screen_h"
e2e_check "the status reads Picture saved" grep -q '^control 200 "Picture saved"' <<<"$(e2e_probe)"
key_to_xid "$(xdotool search --name '^Picture$' | head -n 1)" Return
e2e_check "OK closes it" e2e_wait_for 10 dialog_gone Picture

# About: its box has the bar's title, so it is told apart as the new window of that title.
bar_xids=$(xdotool search --name '^Vorlint$' | sort)
e2e_menu_keys alt+o a
e2e_check "the About box appears" e2e_wait_for 20 dialog_up Vorlint
e2e_check "it shows the name and version" e2e_has_line "$report" 'control 65535 "Vorlint version 22'
e2e_check "and the dates" grep -qx 'Released:  6.8.22' <<<"$report"
about_xid=$(comm -13 <(echo "$bar_xids") <(xdotool search --name '^Vorlint$' | sort) | head -n 1)
key_to_xid "$about_xid" Return
e2e_check "OK closes it" e2e_wait_for 10 dialog_gone Vorlint
quit

# The release's version in the file's properties, as Explorer reads them (Properties > Details);
# About shows it without its trailing ".0" parts.
VERSION=$(cat "$VORLINT_WINDOWS_DIR/version.txt")
resource=$(e2e_probe --version "$(winepath -w "$VORLINT_WINDOWS_DIR/Vorlint.exe")")
echo "$resource"
e2e_check "the version resource holds the version" e2e_has_line "$resource" "fixed ${VERSION}.0"
e2e_check "the product's version" e2e_has_line "$resource" "string ProductVersion \"$VERSION\""
e2e_check "the file's version" e2e_has_line "$resource" "string FileVersion \"$VERSION\""
e2e_check "the product's name" e2e_has_line "$resource" 'string ProductName "Vorlint"'
e2e_check "the description" e2e_has_line "$resource" "string FileDescription \"Vorlint: plays Stack'em HD for you\""

# The settings are found again after a restart.
launch
e2e_check "Speed 100 after a restart" grep -q '^menu 1.1.1 "Speed  100" enabled' <<<"$report"
e2e_check "Frequency 4:06 after a restart" grep -q '^menu 1.2.1 "Frequency  4:06" enabled' <<<"$report"
quit

# A read-only folder: the save fails, says so, and the old file stays as it was.
cp "$settings" "$WINEPREFIX/before.sav"
chmod a-w "$folder"
launch
e2e_menu_keys alt+o g s
e2e_check "the Speed editor opens at 100" probe_until 'control 200 "100"'
for _ in 1 2 3; do click_left_arrow; done
e2e_check "the status follows to 97" probe_until 'control 200 "97"'
e2e_key_to_bar alt+s
e2e_check "status: Save failed" probe_until 'control 200 "Save failed"'
e2e_check "the caption shows the value in use" grep -q '^menu 1.1.1 "Speed  97" enabled' <<<"$report"
e2e_check "the old file is intact" cmp -s "$settings" "$WINEPREFIX/before.sav"
e2e_check "no temporary file is left" test "$(ls "$folder")" = $'Pellucorde.sav\nVorlint.bmp\nVorlint.exe'
quit
chmod u+w "$folder"

echo "$E2E_FAILURES failed"
[ "$E2E_FAILURES" -eq 0 ]
