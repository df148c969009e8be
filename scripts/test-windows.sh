#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the libraries without Qt and their unit tests for 64-bit Windows
# with MinGW-w64 and runs every test program under Wine (build-windows/).
# Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh test

dir=build-windows
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)
wine=/usr/lib/wine/wine64

# GoogleTest from Debian's sources, built once with the same compiler.
gtest=$dir/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$PWD/$gtest/install" \
    -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$gtest/build" -j "$jobs"
  cmake --install "$gtest/build" >/dev/null
fi

# The preset windows-core-cross of CMakePresets.json builds into $dir.
cmake --preset windows-core-cross -DGTest_DIR="$PWD/$gtest/install/lib/cmake/GTest"
cmake --build --preset windows-core-cross -j "$jobs"

# A Wine prefix of our own, made once, without the dialogs of a first start.
export WINEPREFIX=$PWD/$dir/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Its Wine session ends before the tests: a desktop started without a display
# would refuse the windows of the test on the virtual one.
if [ ! -d "$WINEPREFIX" ]; then
  "$wine" wineboot --init >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
fi

# Every test program under Wine, on one virtual display for the tests that
# open a window; Wine's own processes end before the display does.
failures=$(xvfb-run -a bash -c '
  wine=$1 failures=0
  while read -r program; do
    [ -n "$program" ] || continue
    echo "== ${program##*/}" >&2
    "$wine" "$program" --gtest_brief=1 >&2 || failures=$((failures + 1))
  done <"$2"
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  echo "$failures"' run "$wine" "$dir/core-tests.txt")

if [ "$failures" != 0 ]; then
  echo "test-windows: $failures test program(s) failed under Wine" >&2
  exit 1
fi
echo "test-windows: every test program passed under Wine"
