#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks that every C++ file is formatted as
# .clang-format says, then builds and runs every test twice: in a
# normal build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer;
# then replays the fuzz corpora and fuzzes a fixed number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh test
bash scripts/check-format.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

# A build folder that scripts/run.sh configured gets its tests and benchmarks back.
run build -DTARVIK_TESTS=ON -DTARVIK_BENCHMARKS=ON
run build-sanitize -DTARVIK_SANITIZE=ON -DTARVIK_TESTS=ON -DTARVIK_BENCHMARKS=OFF
bash scripts/fuzz.sh --check

# The core again, cross-built for Windows and run under Wine.
bash scripts/test-windows.sh
