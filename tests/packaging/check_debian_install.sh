#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package of a build with dpkg into a temporary root,
# runs the installed tarvik-batch on a design script as the current user
# (root in CI) without --dir, finds the report in that user's documents
# folder and none in the package's folders, purges the package and finds
# nothing of it left.
#
# Usage: check_debian_install.sh BUILD_DIR SCRIPT
set -euo pipefail

build=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
home=$work/home
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$home"
touch "$root/var/lib/dpkg/status"
# What the empty root holds before the install: the package database alone.
before=$(cd "$root" && find . | sort)

(cd "$build" && cpack -G DEB -B "$work/package") >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(ls "$work"/package/tarvik_*.deb)

# The libraries the package depends on are this system's, not the empty root's.
dpkg=(dpkg --root="$root" --log=/dev/null --force-not-root --force-depends)
"${dpkg[@]}" --install "$deb" >"$work/dpkg.log" 2>&1 || {
  cat "$work/dpkg.log"
  exit 1
}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

output=$(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DOCUMENTS_DIR= \
  "$root/usr/bin/tarvik-batch" "$script" 2>&1) || fail "tarvik-batch failed: $output"
report=$home/Documents/Tarvik/tarvik.txt
grep -qxF -- "open $report" <<<"$output" || fail "the report was not opened from $report: $output"
[ -s "$report" ] || fail "no report in $home/Documents/Tarvik"
written=$(find "$root/usr" -newer "$deb" -type f)
[ -z "$written" ] || fail "the program wrote into the package's folders: $written"

"${dpkg[@]}" --purge tarvik >"$work/dpkg.log" 2>&1 || {
  cat "$work/dpkg.log"
  exit 1
}
after=$(cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort)
left=$(comm -13 <(grep -v '^./var/lib/dpkg/' <<<"$before") <(grep -v '^./var/lib/dpkg$' <<<"$after"))
[ -z "$left" ] || fail "left after the purge: $left"

[ "$failures" -eq 0 ] || exit 1
echo "installed, ran as $(id -un) with the report in the documents folder, purged without a trace"
