#!/usr/bin/env bash
# An install and the Debian packages as a host and a Debian user meet them, each run without
# LD_LIBRARY_PATH:
#  1. cmake --install into a scratch prefix: the programs start from there, only the public
#     headers are installed and each compiles alone, and the examples build against the prefix
#     (find_package and pkg-config) and run;
#  2. the .deb files (cmake --build build --target package): their dependencies, the multiarch
#     folder, stripped libraries; extracted into a scratch root, the programs run and the examples
#     build against the extracted -dev files.
set -euo pipefail
cd "$(dirname "$0")/.."
unset LD_LIBRARY_PATH
root=$(mktemp -d /tmp/tallow-package.XXXXXX)
trap 'rm -rf "$root"' EXIT
export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_DATA_HOME="$root/home/.local/share"
export QT_QPA_PLATFORM=offscreen
unset TALLOW_SETTINGS TALLOW_CONNECTION
export XDG_RUNTIME_DIR="$root/run"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
multiarch=$(gcc -print-multiarch)
version=$(sed -n 's/^project(TallowReport VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

fail() {
  echo "package: $*" >&2
  exit 1
}

# The programs of an installed tree answer, and start.
check_programs() {
  local usr=$1
  [ "$("$usr/bin/tallow-report" --version)" = "tallow-report $version" ] || fail "$usr: tallow-report --version"
  [ "$("$usr/bin/tallow-host" --version)" = "tallow-host $version" ] || fail "$usr: tallow-host --version"
  "$usr/bin/tallow-report" demo --help >/dev/null || fail "$usr: demo --help"
  "$usr/bin/tallow-report" run --help >/dev/null || fail "$usr: run --help"
  local status=0
  "$usr/bin/tallow-report" no-such-command 2>/dev/null || status=$?
  [ "$status" = 2 ] || fail "$usr: a usage error exited $status, not 2"
  # The host starts: on its first start it makes the demo book and writes its settings, owner-only.
  rm -rf "$HOME/.config" "$HOME/.local"
  status=0
  timeout 60 "$usr/bin/tallow-host" >/dev/null 2>&1 &
  local host=$!
  local settings="$XDG_CONFIG_HOME/TallowStock/TallowStock.ini"
  for _ in $(seq 1 550); do
    [ -s "$settings" ] && break
    kill -0 "$host" 2>/dev/null || break
    sleep 0.1
  done
  sleep 1
  kill -0 "$host" 2>/dev/null || fail "$usr: tallow-host did not start"
  kill "$host"
  wait "$host" 2>/dev/null || true
  [ -s "$settings" ] || fail "$usr: tallow-host wrote no settings"
  [ "$(stat -c %a "$settings")" = 600 ] || fail "$usr: the settings file is $(stat -c %a "$settings"), not 600"
}

# The runpath of an installed file, which must lead from $ORIGIN.
check_runpath() {
  local file=$1
  grep -q 'RUNPATH.*\$ORIGIN' <<<"$(readelf -d "$file")" || fail "$file has no RUNPATH from \$ORIGIN"
}

# Builds and runs both examples against an installed tree, the report's CSV compared with the runner's.
check_examples() {
  local usr=$1 build=$2 book=$3
  for example in host headless; do
    cmake -S "examples/$example" -B "$build/$example" -G Ninja -DCMAKE_PREFIX_PATH="$usr" >/dev/null
    cmake --build "$build/$example" >/dev/null
  done
  "$build/host/example-host" --check >/dev/null || fail "the host example did not run"
  local criteria=(DTPicker1=2026-11-30)
  "$build/headless/example-headless" "$book" inOutSum "${criteria[@]}" >"$build/api.csv" ||
    fail "the headless example did not run"
  "$usr/bin/tallow-report" run inOutSum --database "$book" --set "${criteria[@]}" --format csv >"$build/cli.csv"
  cmp -s "$build/api.csv" "$build/cli.csv" || fail "the headless API's CSV differs from the runner's"
  [ "$(wc -l <"$build/api.csv")" -gt 2 ] || fail "the headless example wrote no rows"
}

# 1. An install under a prefix of its own.
usr="$root/install/usr"
cmake --install build --prefix "$usr" >/dev/null
for f in "$usr"/bin/tallow-report "$usr"/bin/tallow-host "$usr/lib/$multiarch"/libtallowreport*.so.*.*; do
  check_runpath "$f"
done
check_programs "$usr"
book="$root/book.db"
"$usr/bin/tallow-report" demo create "$book" --until 2026-12-12 --quiet >/dev/null

# Only the public headers, each compiling alone, none reaching libpq's or libxlsxwriter's.
installed=$(cd "$usr/include" && find . -type f | sort)
expected=$(printf './tallowreport/%s\n' clsreport.h global.h headless.h messenger.h settingsstore.h version.h)
[ "$installed" = "$expected" ] || fail "installed headers: $installed"
grep -rE '#include *[<"](libpq-fe|xlsxwriter)\.h' "$usr/include" && fail "a header includes libpq or libxlsxwriter"
qtflags=$(pkg-config --cflags Qt6Widgets Qt6PrintSupport)
for h in "$usr"/include/tallowreport/*.h; do
  echo "#include <tallowreport/$(basename "$h")>" |
    g++ -std=c++20 -fPIC -fsyntax-only -x c++ -I"$usr/include" $qtflags - || fail "$h does not compile alone"
done

check_examples "$usr" "$root/examples" "$book"
# pkg-config finds the prefix from where its file lies.
[ "$(PKG_CONFIG_PATH="$usr/lib/$multiarch/pkgconfig" pkg-config --modversion tallowreport)" = "$version" ] ||
  fail "pkg-config tallowreport"
g++ -std=c++20 -fPIC examples/headless/main.cpp -o "$root/headless-pc" \
  $(PKG_CONFIG_PATH="$usr/lib/$multiarch/pkgconfig" pkg-config --cflags --libs tallowreport-core) \
  -Wl,-rpath,"$usr/lib/$multiarch" || fail "the headless example does not build with pkg-config"
"$root/headless-pc" "$book" inOutSum DTPicker1=2026-11-30 >"$root/pc.csv" && cmp -s "$root/pc.csv" "$root/examples/cli.csv" ||
  fail "the pkg-config build's CSV differs"
echo "package: installed under a prefix: the programs start, $(echo "$expected" | wc -l) public headers," \
  "the examples build (CMake, pkg-config) and run without LD_LIBRARY_PATH"

# 2. The Debian packages.
rm -rf build/packages
cmake --build build --target package >"$root/cpack.log" 2>&1 || {
  cat "$root/cpack.log" >&2
  fail "cpack failed"
}
debs=(build/packages/*.deb)
[ "${#debs[@]}" = 4 ] || fail "${#debs[@]} packages, not 4: ${debs[*]}"
runtime=$(ls build/packages/libtallowreport0_*.deb)
depends=$(dpkg-deb -f "$runtime" Depends)
for needed in libpq5 libxlsxwriter4 libqt6widgets6 fonts-wqy-microhei qt6-translations-l10n; do
  [[ $depends == *"$needed"* ]] || fail "$runtime does not depend on $needed: $depends"
done
[[ $(dpkg-deb -f build/packages/tallow-report_*.deb Depends) == *libxlsxwriter4* ]] || fail "tallow-report's Depends"
[[ $(dpkg-deb -f build/packages/tallow-host_*.deb Depends) == *libtallowreport0* ]] || fail "tallow-host's Depends"
[[ $(dpkg-deb -f build/packages/libtallowreport-dev_*.deb Depends) == *libtallowreport0* ]] || fail "-dev's Depends"
extracted="$root/deb"
for deb in "${debs[@]}"; do
  dpkg-deb -x "$deb" "$extracted"
  grep -q "usr/share/doc/$(dpkg-deb -f "$deb" Package)/copyright" <<<"$(dpkg-deb -c "$deb")" || fail "$deb has no copyright"
done
for lib in "$extracted/usr/lib/$multiarch"/libtallowreport*.so.*.*; do
  grep -q '\.debug_info' <<<"$(readelf -S "$lib")" && fail "$lib is not stripped"
  check_runpath "$lib"
done
[ -f "$extracted/usr/share/man/man1/tallow-report.1.gz" ] || fail "no manual page"
[ -f "$extracted/usr/share/bash-completion/completions/tallow-report" ] || fail "no bash completion"
[ -f "$extracted/usr/share/applications/tallow-host.desktop" ] || fail "no desktop file"
check_programs "$extracted/usr"
check_examples "$extracted/usr" "$root/deb-examples" "$book"
echo "package: ${#debs[@]} Debian packages ($(basename -a "${debs[@]}" | tr '\n' ' ')); extracted, their programs" \
  "start and the examples build against them without LD_LIBRARY_PATH"
