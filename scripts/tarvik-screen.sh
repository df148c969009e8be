# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot scripts: the real Tarvik on a virtual X screen under
# openbox, its windows found by their captions, and clicks at places given in a
# form's client area, below its menu bar.

# Runs the calling script again on a virtual X screen of its own, where it
# starts openbox and then Tarvik from BUILD_DIR (build by default); both end
# with the script. Sets form1, the design-data form's window, and bar, the
# height of its menu bar: the window's height less that of the client area
# (595x491 pixels). Usage: tarvik_screen_start "$0" [BUILD_DIR]
tarvik_screen_start() {
  if [ -z "${TARVIK_SCREEN:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" env TARVIK_SCREEN=1 bash "$@"
  fi
  local build=${2:-build}
  tarvik_screen_home=$(mktemp -d)
  HOME=$tarvik_screen_home openbox --sm-disable >/dev/null 2>&1 &
  tarvik_screen_manager=$!
  trap 'kill ${tarvik_screen_program:-} "$tarvik_screen_manager" 2>/dev/null || true; rm -rf "$tarvik_screen_home"' EXIT
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  HOME=$tarvik_screen_home XDG_RUNTIME_DIR=$tarvik_screen_home QT_QPA_PLATFORM=xcb "$build/bin/tarvik" &
  tarvik_screen_program=$!
  form1=$(tarvik_screen_window '^Tarvik$')
  sleep 1
  local height
  height=$(xdotool getwindowgeometry --shell "$form1" | sed -n 's/^HEIGHT=//p')
  bar=$((height - 491))
}

# The first visible window whose caption matches PATTERN and that is not one of
# the windows given after it. Usage: tarvik_screen_window PATTERN [WINDOW...]
tarvik_screen_window() {
  local pattern=$1
  shift
  local window
  while true; do
    for window in $(xdotool search --sync --onlyvisible --name "$pattern"); do
      if [[ " $* " != *" $window "* ]]; then
        echo "$window"
        return
      fi
    done
    sleep 0.2
  done
}

# Clicks at X Y of WINDOW's client area, which starts below the menu bar.
# Usage: tarvik_screen_click WINDOW X Y [XDOTOOL COMMANDS AFTER THE CLICK...]
tarvik_screen_click() {
  local window=$1 x=$2 y=$3
  shift 3
  xdotool mousemove --window "$window" "$x" $((y + bar)) click 1 "$@"
}

# The design data of an example, typed into Form1's fields at their centres
# (client area, pixels): МФ-100 and М-120 (compensated), deflections up to
# 25 m/s, Cx 1,25 for both wires; МФ-100 picked from the wire catalogue as well,
# for the width of its section (a hidden field).
tarvik_screen_type_design_data() {
  local fields=(
    "353 74 11,8" "411 74 0,89" "469 74 1000"
    "353 122 14" "411 122 1,058" "469 122 1800"
    "484 279 0,01" "484 314 0,015" "532 381 1,25" "532 405 1,25"
  )
  local field x y text
  for field in "${fields[@]}"; do
    read -r x y text <<<"$field"
    tarvik_screen_click "$form1" "$x" "$y" type "$text"
  done
  tarvik_screen_click "$form1" 150 54 key Down Down Return
}

# Presses "вычислить" on Form1 and sets form2, the calculation form's window.
tarvik_screen_open_calculation_form() {
  tarvik_screen_click "$form1" 412 474
  form2=$(tarvik_screen_window '^Tarvik$' "$form1")
  sleep 1
}
