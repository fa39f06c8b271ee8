#!/usr/bin/env bash
# The long run's checks over a short one, on every test run: Vorlint.exe plays 1000 steps (100 s)
# under Wine and ends with the handles, GDI objects and memory it had after 100. The full 10000
# steps run with ./run soak (tests/e2e/soak.sh says what is sampled and judged).
exec bash "$(dirname "$0")/soak.sh" 1000
