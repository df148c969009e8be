#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs them.
#   bash scripts/fuzz.sh TARGET [SECONDS]   fuzz TARGET (conversions, evaluator,
#                                           script, case_reader, haul_reader) from its corpus, until
#                                           stopped or for SECONDS
#   bash scripts/fuzz.sh --check            replay every corpus, then a fixed
#                                           number of runs with a fixed seed
# New inputs go to build-fuzz/corpus/TARGET, findings to build-fuzz/findings/;
# a finding worth keeping is copied into fuzz/corpus/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(conversions evaluator script case_reader haul_reader)
# The runs of --check: about a minute in all under the sanitizers.
declare -A runs=([conversions]=500000 [evaluator]=300000 [script]=100000 [case_reader]=200000 [haul_reader]=100000)
build=build-fuzz

usage() {
  echo "usage: bash scripts/fuzz.sh TARGET [SECONDS] | --check   (TARGET: ${targets[*]})" >&2
  exit 2
}

[ $# -ge 1 ] || usage
if [ "$1" = --check ]; then
  chosen=("${targets[@]}")
else
  [[ " ${targets[*]} " == *" $1 "* ]] || usage
  chosen=("$1")
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVIK_FUZZ=ON -DTARVIK_SANITIZE=ON -DTARVIK_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${chosen[@]/%/_fuzz}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
options=(-max_len=4096 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/findings/")

if [ "$1" = --check ]; then
  for target in "${targets[@]}"; do
    echo "fuzz: $target: corpus, then ${runs[$target]} runs"
    fresh=$(mktemp -d)
    log="$build/findings/$target.log"
    # libFuzzer talks a lot: its log is shown only when it finds something.
    if ! { "$build/bin/${target}_fuzz" "${options[@]}" -runs=0 "fuzz/corpus/$target" &&
      "$build/bin/${target}_fuzz" "${options[@]}" -seed=1 -runs="${runs[$target]}" \
        "$fresh" "fuzz/corpus/$target"; } >"$log" 2>&1; then
      cat "$log"
      echo "fuzz: $target found a fault; the input is in $build/findings/" >&2
      exit 1
    fi
    rm -rf "$fresh"
  done
else
  mkdir -p "$build/corpus/$1"
  limit=()
  [ $# -ge 2 ] && limit=(-max_total_time="$2")
  exec "$build/bin/$1_fuzz" "${options[@]}" "${limit[@]}" "$build/corpus/$1" "fuzz/corpus/$1"
fi
