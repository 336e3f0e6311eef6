#!/usr/bin/env bash
# Installs every Debian package that building, testing and running TallowReport needs.
# Idempotent: packages already present are left alone, and apt is only asked when one is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-charts-dev libqt6opengl6-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools
  libsqlite3-dev sqlite3 libpq-dev postgresql pgbouncer
  libxlsxwriter-dev zlib1g-dev
  libcpp-httplib-dev libsodium-dev
  libbenchmark-dev hyperfine time
  fonts-noto-cjk fonts-wqy-microhei xvfb xauth imagemagick poppler-utils unzip
  python3-openpyxl
  chromium chromium-driver python3-selenium libjs-chart.js
  cups-daemon cups-client printer-driver-cups-pdf cups-filters
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
