#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder into a temporary folder and
# runs Debian's package checker on it: no error and no warning may remain.
#
# Usage: check_lintian.sh BUILD_DIR
set -euo pipefail

build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out") >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  exit 1
}
deb=$(ls "$out"/tarvik_*.deb)
# Information tags are printed too, but only errors and warnings fail.
lintian --allow-root --display-info --fail-on error,warning "$deb"
echo "lintian: no error and no warning in $(basename "$deb")"
