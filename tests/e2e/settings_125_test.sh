#!/usr/bin/env bash
# The option editor at 125 % display scaling (120 DPI, in a Wine prefix of its own): the bar
# grows by the explanation and 50 pixels at 96 DPI scaled, the scroll bar answers clicks at its
# scaled place, and the bar comes back to 160 x 40.
E2E_DPI=120 exec bash "$(dirname "$0")/settings_test.sh"
