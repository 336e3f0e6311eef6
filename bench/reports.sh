#!/usr/bin/env bash
# Runs every report headless with wide criteria (a year, a month, everything
# in stock) on one database, TSV to OUTDIR, printing each run's wall and CPU
# time and peak memory (/usr/bin/time). Run it once per backend on the same
# demo book and compare the outputs byte for byte:
#   bench/reports.sh OUTDIR --database FILE
#   bench/reports.sh OUTDIR --connection 'Driver=PostgreSQL;...'
#   bench/reports.sh --compare OUTDIR1 OUTDIR2
# The dates suit a book made with --until 2026-12-12.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --compare ]; then
  status=0
  for f in "$2"/*.tsv; do
    b=$(basename "$f")
    if cmp -s "$f" "$3/$b"; then
      echo "same  $b ($(wc -l <"$f") lines)"
    else
      echo "DIFF  $b: $(diff "$f" "$3/$b" | grep -c '^<') of $(wc -l <"$f") lines"
      status=1
    fi
  done
  exit $status
fi
out=${1:?OUTDIR}
shift
cli=${CLI:-build/app/cli/tallow-report}
mkdir -p "$out"
connection=("$@")
form() {
  local name=$1
  shift
  /usr/bin/time -f "$name: %e s wall, %U s user, %S s system, %M KiB peak" \
    "$cli" run "${name%%.*}" "${connection[@]}" "$@" --format tsv --output "$out/$name.tsv" 2>&1 | tail -n 1
}
source bench/forms.inc.sh
each_form
