#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Tarvik and Numrik (build-package/tarvik_*.deb)
# for the prefix /usr and lists what it holds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh test

dir=build-package
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTARVIK_BENCHMARKS=OFF
cmake --build "$dir" --target tarvik_installables -j "$(nproc)"
rm -f "$dir"/tarvik_*.deb
(cd "$dir" && cpack -G DEB)

deb=$(ls "$dir"/tarvik_*.deb)
dpkg-deb --field "$deb" Package Version Section Depends Recommends
dpkg -c "$deb"
echo "package: $deb"
