#!/usr/bin/env bash
# The play test at 125 % display scaling (120 DPI, in a Wine prefix of its own): the bar's client
# area is 160 x 40, the practice game draws itself at 125 % and Vorlint fits its page area to
# 1060 x 750, then plays as it does at 100 %: moves accepted, no stray press, Ctrl stops it.
E2E_DPI=120 exec bash "$(dirname "$0")/play_test.sh"
