#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Tarvik and Numrik against a bare Qt Widgets window of the same
# size showing one line of text, side by side in one run on a virtual X screen
# (Xvfb, 1280x1024) with a window manager (openbox): the time until the window
# is mapped and the resident memory just after its first paint, medians over
# RUNS starts each.
#   bash bench/startup/startup.sh [RUNS] [BUILD_DIR]     (defaults: 101, build)
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${1:-101}
bin=${2:-build}/bin
for program in tarvik numrik bare_window map_timer; do
  [ -x "$bin/$program" ] || { echo "startup: $bin/$program is missing; build first" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  [ -n "${openbox:-}" ] && kill "$openbox" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
sleep 0.5

export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One start, discarded, warms the file cache and tells each window's size.
size() { "$bin/map_timer" "$bin/$1" | awk '{ print $3, $4 }'; }
read -r tarvikWidth tarvikHeight < <(size tarvik)
read -r numrikWidth numrikHeight < <(size numrik)

for _ in $(seq "$runs"); do
  echo "bare(tarvik) $("$bin/map_timer" "$bin/bare_window" "$tarvikWidth" "$tarvikHeight")"
  echo "tarvik $("$bin/map_timer" "$bin/tarvik")"
  echo "bare(numrik) $("$bin/map_timer" "$bin/bare_window" "$numrikWidth" "$numrikHeight")"
  echo "numrik $("$bin/map_timer" "$bin/numrik")"
done >"$work/runs"

median() {  # median of column $2 for the program $1
  awk -v p="$1" -v c="$2" '$1 == p { print $c }' "$work/runs" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

printf '%-14s %10s %9s %11s %11s\n' window "map ms" "RSS MiB" "time ratio" "RSS ratio"
for pair in "tarvik ${tarvikWidth}x$tarvikHeight" "numrik ${numrikWidth}x$numrikHeight"; do
  read -r program geometry <<<"$pair"
  bareTime=$(median "bare($program)" 2)
  bareRss=$(median "bare($program)" 3)
  time=$(median "$program" 2)
  rss=$(median "$program" 3)
  awk -v n="bare $geometry" -v t="$bareTime" -v r="$bareRss" \
    'BEGIN { printf "%-14s %10.1f %9.1f\n", n, t, r / 1024 }'
  awk -v n="$program" -v t="$time" -v r="$rss" -v bt="$bareTime" -v br="$bareRss" \
    'BEGIN { printf "%-14s %10.1f %9.1f %11.2f %11.2f\n", n, t, r / 1024, t / bt, r / br }'
done
echo "medians of $runs starts each"
