#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures docs/form1.png, docs/form2.png and docs/table.png from the
# real Tarvik on a virtual X screen: the design-data form with the design data
# of an example typed in, then the calculation form after "вычислить" is pressed
# and the preliminary calculation is run, then the span table opened from the
# calculation form's menu and computed for three wind speeds; the first and the
# last copied into help/images/ as well; then Numrik beside it for the help.
# Usage: screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/tarvik-screen.sh
tarvik_screen_start "$0" "$@"

tarvik_screen_type_design_data
xdotool mousemove 5 5  # off the window, so that no tooltip shows
sleep 1
import -window "$form1" docs/form1.png
cp docs/form1.png help/images/form1.png  # the help shows the same pictures

tarvik_screen_open_calculation_form
tarvik_screen_click "$form2" 80 84  # the preliminary calculation
sleep 1
import -window "$form2" docs/form2.png

# "Расчет" on the menu bar, "Таблица пролетов…" below it; the radii as the
# window starts, then the speeds and "рассчитать".
xdotool mousemove --window "$form2" 25 $((bar / 2)) click 1
sleep 0.5
xdotool mousemove --window "$form2" 50 $((bar + 12)) click 1
table=$(tarvik_screen_window '^Таблица пролетов$')
sleep 1
xdotool key Tab type "25 30 35"
xdotool key Tab space
sleep 1
import -window "$table" docs/table.png
cp docs/table.png help/images/table.png

# Numrik beside it with an expression computed: help/images/numrik-window.png,
# its client area as the help shows it.
HOME=$tarvik_screen_home XDG_RUNTIME_DIR=$tarvik_screen_home QT_QPA_PLATFORM=xcb \
  "${1:-build}/bin/numrik" &
numrik_program=$!
numrik=$(tarvik_screen_window '^Numrik$')
sleep 1
xdotool mousemove --window "$numrik" 280 40 click 1 type "(2+3)*4"
xdotool mousemove --window "$numrik" 360 124 click 1
xdotool mousemove 5 5
sleep 1
import -window "$numrik" help/images/numrik-window.png
kill "$numrik_program"
