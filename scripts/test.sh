#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and runs every test. The
# PostgreSQL tests run against a throw-away server started here on a local
# socket; where no server can be started they skip, saying so.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-layers.sh
bash scripts/build.sh
bash scripts/check-package.sh
source scripts/pg-for-tests.sh
source scripts/cups-for-tests.sh
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
