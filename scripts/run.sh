#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running needs, if missing, builds the programs
# (without the tests and the benchmarks) and starts Tarvik.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIK_TESTS=OFF \
  -DTARVIK_BENCHMARKS=OFF
cmake --build build -j "$(nproc)"
exec build/bin/tarvik "$@"
