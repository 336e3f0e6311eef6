#!/usr/bin/env bash
# Sets up, builds and starts the stand-in host application. On its first start
# the host creates the embedded demo database in the user's data folder.
# Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1366x768x24" build/app/host/tallow-host "$@"
fi
exec build/app/host/tallow-host "$@"
