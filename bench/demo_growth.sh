#!/usr/bin/env bash
# How the demo generator grows: builds SQLite books at the given scales (default
# 8 65 650; 650 is about ten million stock lines) and, with a PostgreSQL
# connection string in TALLOW_PG naming an empty database, a server book at
# scale 65 (scripts/pgtest.sh start DIR gives one). Prints the time,
# peak memory and microseconds per stock line of each. Goals: linear; ten
# million lines on SQLite in under 10 minutes, a million on the server in
# under 60 s. The books are removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=build/app/cli/tallow-report
dir=$(mktemp -d /tmp/tallow-growth.XXXXXX)
trap 'rm -rf "$dir"' EXIT
scales=${*:-8 65 650}

measure() { # label, then the demo create arguments
  local label=$1
  shift
  local out
  out=$( { /usr/bin/time -f "TIME %e %M" "$cli" demo create "$@" --until 2026-12-12; } 2>&1)
  local lines seconds kib
  lines=$(grep -o '[0-9]* 条分录' <<<"$out" | grep -o '^[0-9]*' | tail -1)
  read -r seconds kib < <(grep '^TIME' <<<"$out" | cut -d' ' -f2-)
  awk -v l="$label" -v n="$lines" -v s="$seconds" -v k="$kib" \
    'BEGIN { printf "%-22s %10d lines %8.1f s %6.0f MiB %6.1f us/line\n", l, n, s, k / 1024, s * 1e6 / n }'
}

for scale in $scales; do
  measure "SQLite --scale $scale" "$dir/demo$scale.db" --scale "$scale"
  rm -f "$dir/demo$scale.db"
done
if [ -n "${TALLOW_PG:-}" ]; then
  measure "PostgreSQL --scale 65" --connection "$TALLOW_PG" --scale 65
fi
