#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a virtual X screen of its own (Xvfb) under Debian's
# openbox with its default configuration. Usage: under_openbox.sh WIDTHxHEIGHT
# PROGRAM [ARGUMENTS]. Exits with 77 (skipped) where Xvfb, openbox or one of the
# X tools that the test reads the windows with is missing.
set -euo pipefail
screen=$1
shift
for tool in Xvfb openbox xprop xwininfo xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
server=""
manager=""
finish() {
  if [ -n "$manager" ]; then kill "$manager" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display and writes its number when it accepts clients.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  cat "$work/xvfb.log"
  echo "Xvfb did not start"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# Polls COMMAND for up to five seconds; fails when it never succeeds.
await() {
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}
manager_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# On a loaded machine the server may not take clients yet when openbox first
# tries, and openbox gives up after one attempt: wait for the server, and
# start openbox again (up to three times) if it still exits.
if ! await xprop -root; then
  cat "$work/xvfb.log"
  echo "Xvfb does not accept clients on $DISPLAY"
  exit 1
fi
for _ in 1 2 3; do
  HOME=$work openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  manager=$!
  await manager_is_up && break
  kill "$manager" 2>/dev/null || true
  wait "$manager" 2>/dev/null || true
  manager=""
done
if [ -z "$manager" ]; then
  cat "$work/xvfb.log" "$work/openbox.log"
  echo "openbox did not start"
  exit 1
fi

status=0
HOME=$work XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
