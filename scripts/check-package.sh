#!/usr/bin/env bash
# Installs the built libraries into a scratch prefix and builds and runs a
# small host that finds them with find_package(TallowReport).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(mktemp -d /tmp/tallow-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install build --prefix "$prefix/usr" >/dev/null
cmake -S tests/package -B "$prefix/host" -G Ninja -DCMAKE_PREFIX_PATH="$prefix/usr" >/dev/null
cmake --build "$prefix/host" >/dev/null
out=$(LD_LIBRARY_PATH="$prefix/usr/lib" QT_QPA_PLATFORM=offscreen "$prefix/host/host")
echo "package: a host built against the installed libraries printed: $out"
