#!/usr/bin/env bash
# Peak memory of the row reports written headless in every form, on one book:
#   bench/streaming.sh OUTDIR --database FILE [FORMAT ...]
# Each run's wall time, peak memory (/usr/bin/time) and output size; the outputs are
# removed after measuring. The dates suit a book made with --until 2026-12-12.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?OUTDIR}
shift
db=("$1" "$2")
shift 2
formats=("$@")
[ ${#formats[@]} -gt 0 ] || formats=(tsv text csv json jsonl xlsx)
cli=${CLI:-build/app/cli/tallow-report}
mkdir -p "$out"
y1=2026-01-01 y2=2026-12-31
run() {
  local name=$1 format=$2
  shift 2
  local file="$out/$name.$format"
  /usr/bin/time -f "$name $format: %e s wall, %M KiB peak" \
    "$cli" run "$name" "${db[@]}" "$@" --format "$format" --output "$file" 2>&1 | tail -n 1 | tr -d '\n'
  echo ", $(du -m "$file" | cut -f1) MB written"
  rm -f "$file"
}
for format in "${formats[@]}"; do
  run goodsInOutDetail "$format" --set "dtp1(0)=$y1" --set "dtp1(1)=$y2"
  run customerSaleDetail "$format" --set DTPicker1=$y1 --set DTPicker2=$y2
  run customerSaleSum "$format" --set DTPicker1=$y1 --set DTPicker2=$y2
  run goodsSaleGets "$format" --set Option1=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2"
done
