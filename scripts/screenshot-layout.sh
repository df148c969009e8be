#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/layout.png and help/images/layout.png from the real Tarvik on a
# virtual X screen: the layout window opened from the calculation form's menu
# after the design data of an example are typed in, the haul of
# examples/haul-layout.tarvik typed into its lists, and "разложить" pressed;
# then docs/layout-pdf.png, the first page of the plan in that example's PDF,
# copied into help/images/ too.
# Usage: screenshot-layout.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/tarvik-screen.sh
tarvik_screen_start "$0" "$@"

tarvik_screen_type_design_data
tarvik_screen_open_calculation_form
# "Расчет" on the menu bar, "Раскладка опор…" its second item.
xdotool mousemove --window "$form2" 25 $((bar / 2)) click 1
sleep 0.5
xdotool mousemove --window "$form2" 50 $((bar + 34)) click 1
layout=$(tarvik_screen_window '^Раскладка опор$')
sleep 1
# The lists take the focus in turn from the track plan on; Tab leaves each.
track="ПК0+00 ПК12+00 прямая
ПК12+00 ПК12+60 1000
ПК12+60 ПК17+00 1000
ПК17+00 ПК17+60 1000
ПК17+60 ПК26+00 прямая
ПК26+00 ПК29+40 600
ПК29+40 ПК38+00 прямая
ПК38+00 ПК43+00 1500
ПК43+00 ПК50+40 прямая"
zones="ПК14+20 ПК14+60 мост
ПК31+10 ПК31+25 переезд
ПК44+00 ПК44+45 видимость светофора Н"
fixed="ПК9+50 опора с разъединителем
ПК25+00 анкерная опора
ПК33+00 анкерная опора"
# Types a list, one line at a time with Return between them, then leaves it.
type_list() {
  local line first=1
  while IFS= read -r line; do
    [ -n "$first" ] || xdotool key Return
    first=
    xdotool type --delay 80 "$line"
    sleep 0.3  # the last key of a line lands before Return
  done <<<"$1"
  xdotool key Tab
}
xdotool windowactivate --sync "$layout"
type_list "$track"
type_list "$zones"
type_list "$fixed"
xdotool key Tab Tab Tab Tab space  # past the four rules to "разложить"
xdotool mousemove 5 5  # off the window, so that no tooltip shows
sleep 2
import -window "$layout" docs/layout.png
cp docs/layout.png help/images/layout.png  # the help shows the same picture

# The example's report as PDF (the batch tool, off the screen); its first
# landscape page, the plan's first, as docs/layout-pdf.png.
folder=$(mktemp -d)
{ cat examples/haul-layout.tarvik; echo "pdf layout.pdf"; } |
  QT_QPA_PLATFORM=offscreen "${2:-build}/bin/tarvik-batch" --dir "$folder" >/dev/null
page=$(pdfinfo -f 1 -l 99 "$folder/layout.pdf" | awk '/size: +842/ { print $2; exit }')
pdftoppm -png -r 60 -f "$page" -l "$page" -singlefile "$folder/layout.pdf" docs/layout-pdf
rm -rf "$folder"
cp docs/layout-pdf.png help/images/layout-pdf.png  # the help shows it too
