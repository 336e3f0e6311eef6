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
run() {
  local name=$1
  shift
  /usr/bin/time -f "$name: %e s wall, %U s user, %S s system, %M KiB peak" \
    "$cli" run "${name%%.*}" "$@" --format tsv --output "$out/$name.tsv" 2>&1 | tail -n 1
}
y1=2026-01-01 y2=2026-12-31 day=2026-11-15 cut=2026-12-12
run customerSaleDetail "$@" --set DTPicker1=$y1 --set DTPicker2=$y2
run customerSaleSum "$@" --set DTPicker1=$y1 --set DTPicker2=$y2
run timeStock "$@" --set chkBatch=1
run timeStock.nobatch "$@" --set chkBatch=0
run inOutSum "$@" --set DTPicker1=$day
run inOutSum.bystock "$@" --set DTPicker1=$day --set Check1=1 --set Check2=1
run inOutDaily "$@" --set DTPicker1=$day
run notice "$@" --set Check2=1
run goodsInOutDetail "$@" --set "dtp1(0)=$y1" --set "dtp1(1)=$y2"
run goodsInOutSum "$@" --set 'txt(0)=2026' --set 'txt(1)=11' --set 'txt(2)=2026' --set 'txt(3)=11'
run goodsInOutSum.year "$@" --set 'txt(0)=2025' --set 'txt(1)=12' --set 'txt(2)=2026' --set 'txt(3)=12'
run goodsBillSum "$@" --set 'txt(0)=2026' --set 'txt(1)=1' --set 'txt(2)=2026' --set 'txt(3)=11'
run goodsSaleGets "$@" --set Option1=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2"
run goodsSaleGets.bycustomer "$@" --set Option2=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2"
run goodsSaleGets.byitem "$@" --set Option3=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2"
run custMoneyInfo "$@" --set DTPicker1=$cut
run suppMoneyInfo "$@" --set DTPicker1=$cut
run moneyAge "$@" --set DTPicker1=$cut
run suppMoneyAge "$@" --set DTPicker1=$cut
