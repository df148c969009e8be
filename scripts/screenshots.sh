#!/usr/bin/env bash
# Takes the pictures docs/form1.png, docs/form2.png and docs/table.png from the
# real Tarvik on a virtual X screen: the design-data form as it starts, then the
# calculation form after the design data of an example are typed in, "вычислить"
# is pressed and the preliminary calculation is run, then the span table opened
# from the calculation form's menu and computed for three wind speeds.
# Usage: screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

if [ -z "${TARVIK_SCREEN:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" env TARVIK_SCREEN=1 bash "$0" "$build"
fi

export QT_QPA_PLATFORM=xcb
"$build/bin/tarvik" &
tarvik=$!
trap 'kill "$tarvik" 2>/dev/null || true' EXIT

form1=$(xdotool search --sync --onlyvisible --name '^Tarvik$' | head -n 1)
sleep 1
import -window "$form1" docs/form1.png

# Centres of the fields in Form1's client area, in pixels: МФ-100 and М-120
# (compensated), deflections up to 25 m/s, Cx 1,25 for both wires.
fields=(
  "353 74 11,8" "411 74 0,89" "469 74 1000"
  "353 122 14" "411 122 1,058" "469 122 1800"
  "484 279 0,01" "484 314 0,015" "532 381 1,25" "532 405 1,25"
)
for field in "${fields[@]}"; do
  read -r x y text <<<"$field"
  xdotool mousemove --window "$form1" "$x" "$y" click 1 type "$text"
done
# МФ-100 picked from the wire catalogue as well, for the width of its section (a hidden field).
xdotool mousemove --window "$form1" 150 54 click 1 key Down Down Return
xdotool mousemove --window "$form1" 412 474 click 1  # "вычислить"

form2=$(xdotool search --sync --onlyvisible --name '^Tarvik$' | grep -v "^$form1\$" | head -n 1)
sleep 1
xdotool mousemove --window "$form2" 80 102 click 1  # the preliminary calculation, below the menu bar
sleep 1
import -window "$form2" docs/form2.png

# "Расчет", "Таблица пролетов…"; the radii as the window starts, then the speeds and "рассчитать".
xdotool mousemove --window "$form2" 25 9 click 1
sleep 0.5
xdotool mousemove --window "$form2" 50 30 click 1
table=$(xdotool search --sync --onlyvisible --name '^Таблица пролетов$' | head -n 1)
sleep 1
xdotool key Tab type "25 30 35"
xdotool key Tab space
sleep 1
import -window "$table" docs/table.png
