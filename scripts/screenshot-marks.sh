#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes help/images/form2.png and docs/marks.png from the real Tarvik on a virtual X
# screen: the calculation form after the design data of an example are typed in and the
# four steps computed, then the same form with its marks after a letter is typed into the
# ice wall (an orange frame), the distance to the dropper changed to 12 m (the ice results
# and the check in italics: stale), coefficient B typed over (a blue frame), and the
# warning of the normative limit beside the recommendation.
# Usage: screenshot-marks.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/tarvik-screen.sh
tarvik_screen_start "$0" "$@"

tarvik_screen_type_design_data
tarvik_screen_open_calculation_form
# The four buttons, top to bottom (centres in the client area, in pixels).
for button in "80 84" "84 196" "92 396" "364 396"; do
  read -r x y <<<"$button"
  tarvik_screen_click "$form2" "$x" "$y"
  sleep 1
done
import -window "$form2" help/images/form2.png
tarvik_screen_click "$form2" 156 265 key End type "x"  # the ice wall
tarvik_screen_click "$form2" 364 265 key End BackSpace BackSpace type "12"  # c
tarvik_screen_click "$form2" 516 369 key End type "1"  # coefficient B
xdotool mousemove 5 5  # off the windows, so that no tooltip shows
sleep 1
import -window "$form2" docs/marks.png
