#!/usr/bin/env bash
# The play test on a wide-gamut monitor (a P3 profile, in a Wine prefix of its own): the practice
# game converts its page into the monitor's profile, as a browser does, and Vorlint, which learns
# the profile from the system, plays as it does in sRGB: moves accepted, no stray press, Ctrl stops it.
E2E_PROFILE=p3 exec bash "$(dirname "$0")/play_test.sh"
