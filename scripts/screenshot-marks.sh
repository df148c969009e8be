#!/usr/bin/env bash
# Takes docs/marks.png from the real Tarvik on a virtual X screen: the calculation form
# with its marks after the design data of an example are typed in and the four steps
# computed, then a letter typed into the ice wall (an orange frame), the distance to the
# dropper changed to 12 m (the ice results and the check in italics: stale), coefficient B typed
# over (a blue frame), and the warning of the normative limit beside the recommendation.
# Usage: screenshot-marks.sh [BUILD_DIR]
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
# The same design data as scripts/screenshots.sh types.
fields=(
  "353 74 11,8" "411 74 0,89" "469 74 1000"
  "353 122 14" "411 122 1,058" "469 122 1800"
  "484 279 0,01" "484 314 0,015" "532 381 1,25" "532 405 1,25"
)
for field in "${fields[@]}"; do
  read -r x y text <<<"$field"
  xdotool mousemove --window "$form1" "$x" "$y" click 1 type "$text"
done
xdotool mousemove --window "$form1" 150 54 click 1 key Down Down Return  # МФ-100, for its width
xdotool mousemove --window "$form1" 412 474 click 1  # "вычислить"

form2=$(xdotool search --sync --onlyvisible --name '^Tarvik$' | grep -v "^$form1\$" | head -n 1)
sleep 1
# The four buttons, top to bottom (centres below the menu bar, in pixels).
for button in "80 102" "84 214" "92 414" "364 414"; do
  read -r x y <<<"$button"
  xdotool mousemove --window "$form2" "$x" "$y" click 1
  sleep 1
done
xdotool mousemove --window "$form2" 156 283 click 1 key End type "x"  # the ice wall
xdotool mousemove --window "$form2" 364 283 click 1 key End BackSpace BackSpace type "12"  # c
xdotool mousemove --window "$form2" 516 387 click 1 key End type "1"  # coefficient B
xdotool mousemove 5 5  # off the windows, so that no tooltip shows
sleep 1
import -window "$form2" docs/marks.png
