#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and runs every test. The
# PostgreSQL tests run against a throw-away server started here on a local
# socket; where no server can be started they skip, saying so.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/setup.sh
bash scripts/check-layers.sh
bash scripts/build.sh
pgdir=$(mktemp -d /tmp/tallow-pg.XXXXXX)
chmod 755 "$pgdir"
trap 'bash "$root/scripts/pgtest.sh" stop "$pgdir/srv"; rm -rf "$pgdir"' EXIT
eval "$(bash scripts/pgtest.sh start "$pgdir/srv" || true)"
if [ -z "${TALLOW_PG:-}" ]; then
  echo "PostgreSQL server could not be started (see $pgdir/srv/*.log): the PostgreSQL tests will skip." >&2
fi
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
