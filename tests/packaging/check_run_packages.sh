#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a package of the test set-up (scripts/packages/test.txt) is among
# the packages that the run set-up (scripts/packages/run.txt) installs, the
# dependencies apt follows included: scripts/run.sh then brings no test tool.
# Exits with 77 (skipped) where there is no apt-cache to ask.
#
# Usage: check_run_packages.sh SOURCE_DIR
set -euo pipefail

lists=$1/scripts/packages
command -v apt-cache >/dev/null || { echo "SKIPPED: no apt-cache on this system"; exit 77; }

read_list() { grep -hv -e '^#' -e '^$' "$1"; }
mapfile -t run < <(read_list "$lists/run.txt")
mapfile -t test < <(read_list "$lists/test.txt")

# apt-get installs with --no-install-recommends: only the hard dependencies count.
# A virtual package that several packages provide is shown as <name>.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances "${run[@]}" | grep -v '^[ <]' | sort -u)
for p in "${run[@]}"; do
  grep -qxF "$p" <<<"$closure" || { echo "FAIL: apt knows no package $p"; exit 1; }
done

found=0
for p in "${test[@]}"; do
  if grep -qxF "$p" <<<"$closure"; then
    echo "FAIL: scripts/run.sh would install the test package $p"
    found=1
  fi
done
[ "$found" -eq 0 ] || exit 1
echo "the run set-up's $(wc -l <<<"$closure") packages hold none of the ${#test[@]} test packages"
