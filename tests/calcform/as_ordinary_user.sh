#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as an ordinary user: as root, as the user nobody, since
# permission bits do not stop root; otherwise as it is. Exits with 77 (skip)
# when the user nobody cannot reach the program.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
"${as_nobody[@]}" test -x "$1" || { echo "SKIPPED: the user nobody cannot reach $1"; exit 77; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chown 65534:65534 "$home"
"${as_nobody[@]}" env HOME="$home" XDG_RUNTIME_DIR="$home" TMPDIR="$home" "$@"
