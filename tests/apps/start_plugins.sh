#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# start_plugins.sh PROGRAM: once the program's window stands with its captions drawn
# (a font is mapped), the program holds no image format plug-in, none of the Qt
# libraries that only a window opened later needs and, on an X display, no OpenGL
# integration. Reading a picture of unknown format loads every image format plug-in,
# Qt SVG with them. The platform is QT_QPA_PLATFORM's, offscreen where it is unset.
program=$1
runtime=$(mktemp -d)
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 200); do
  grep -q '\.[ot]tf$' "/proc/$pid/maps" 2>/dev/null && break
  sleep 0.1
done
grep -q '\.[ot]tf$' "/proc/$pid/maps" || { echo "$program mapped no font within 20 s"; exit 1; }
sleep 1
unwanted=$(grep -oE '((imageformats|xcbglintegrations)/[^ ]+|libQt6(Svg|Charts|PrintSupport|OpenGL)[^ ]*)$' "/proc/$pid/maps" | sort -u)
if [ -n "$unwanted" ]; then
  echo "$program loaded at its start:"; echo "$unwanted"
  exit 1
fi
