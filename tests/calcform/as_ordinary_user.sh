#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as an ordinary user: as root, as the user nobody, since
# permission bits do not stop root; otherwise as it is. The user nobody runs a
# copy of the program in a folder of its own, so that it does not matter
# where the build lies (a clone under /root, of mode 700, is out of its reach).
# The reference reports the program reads go with it, named to the program by
# TARVIK_REPORTS_DIR.
#
# Usage: as_ordinary_user.sh PROGRAM ARGUMENT...
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
program=$1
shift
home=$(mktemp -d -p /tmp)
trap 'rm -rf "$home"' EXIT
chmod 755 "$home"
cp "$program" "$home/"
cp -r "$(dirname "$0")/reports" "$home/reports"
# The sanitizers' suppression file may lie out of its reach as well.
if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[1]}" "$home/lsan.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[1]}/suppressions=$home/lsan.supp}
fi
chown -R 65534:65534 "$home"
cd "$home"
setpriv --reuid=65534 --regid=65534 --clear-groups \
  env HOME="$home" XDG_RUNTIME_DIR="$home" TMPDIR="$home" TARVIK_REPORTS_DIR="$home/reports" \
  "$home/${program##*/}" "$@"
