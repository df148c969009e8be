#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing on Debian 12: `setup.sh run` what building and
# running the programs needs (scripts/packages/run.txt), `setup.sh test` that
# and what the tests need (scripts/packages/test.txt). Does nothing when every
# package is already there.
set -euo pipefail
cd "$(dirname "$0")"

case ${1:-} in
  run) lists=(packages/run.txt) ;;
  test) lists=(packages/run.txt packages/test.txt) ;;
  *)
    echo "usage: setup.sh run|test" >&2
    exit 2
    ;;
esac

mapfile -t packages < <(grep -hv -e '^#' -e '^$' "${lists[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages: ${missing[*]}; run this script as root" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
