#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder into a temporary folder and
# runs Debian's package checker on it with every tag shown, the informational
# and pedantic ones included: it must print nothing. Then checks the control
# file against the files: Installed-Size as the files add up, each dependency
# named once.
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
failures=0

tags=$(lintian --allow-root --display-info --pedantic "$deb" 2>&1) || true
if [ -n "$tags" ]; then
  printf '%s\n' "FAIL: lintian -I --pedantic:" "$tags"
  failures=$((failures + 1))
fi

# Each regular file in KiB rounded up, each other entry 1 KiB, as dpkg-gencontrol counts.
expected=$(dpkg-deb --fsys-tarfile "$deb" | tar -tvf - |
  awk '$1 ~ /^-/ { size += int(($3 + 1023) / 1024); next } { size += 1 } END { print size }')
# tar lists the root folder "./" too, which dpkg-gencontrol does not count.
expected=$((expected - 1))
recorded=$(dpkg-deb --field "$deb" Installed-Size)
if [ "$recorded" != "$expected" ]; then
  echo "FAIL: Installed-Size $recorded KiB, the files take $expected KiB"
  failures=$((failures + 1))
fi

twice=$(dpkg-deb --field "$deb" Depends | tr ',' '\n' | awk '{ print $1 }' | sort | uniq -d)
if [ -n "$twice" ]; then
  echo "FAIL: Depends names more than once: $twice"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || exit 1
echo "lintian: nothing to say on $(basename "$deb"); Installed-Size $recorded KiB as its files"
