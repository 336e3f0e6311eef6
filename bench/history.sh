#!/usr/bin/env bash
# What ten years of history cost this year's stock summaries and the agings: each report on a
# one-year book and on a ten-year book of the same scale, side by side in one
# hyperfine run (the runner's start, the month-end check, the fill and TSV
# output included). Goal: the same time within 20 %, and at most 0.5 s each.
#   bench/history.sh ONE-YEAR-DB TEN-YEAR-DB
# made with: tallow-report demo create DB --scale 65 --until 2026-12-12 [--years 10]
set -euo pipefail
cd "$(dirname "$0")/.."
one=${1:?one-year book}
ten=${2:?ten-year book}
cli=$PWD/build/app/cli/tallow-report
out="--format tsv --output /dev/null"
runs=()
add() { # label, then the run arguments
  local label=$1
  shift
  runs+=(-n "$label, 1 year" "$cli run $* --database $one $out" -n "$label, 10 years" "$cli run $* --database $ten $out")
}
add "inOutSum" inOutSum --set DTPicker1=2026-11-15
add "inOutDaily" inOutDaily --set DTPicker1=2026-11-15
add "goodsInOutSum, a month" goodsInOutSum --set "txt(0)=2026" --set "txt(1)=11" --set "txt(2)=2026" --set "txt(3)=11"
add "timeStock per batch" timeStock --set chkBatch=1
add "timeStock" timeStock --set chkBatch=0
add "stockNotice per batch" notice --set Check2=1
add "goodsInOutDetail, a month" goodsInOutDetail --set "dtp1(0)=2026-11-01" --set "dtp1(1)=2026-11-30"
add "moneyAge" moneyAge
add "suppMoneyAge" suppMoneyAge
# Each book once, so that both start with their month ends made.
for db in "$one" "$ten"; do "$cli" run inOutSum --set DTPicker1=2026-11-15 --database "$db" $out; done
hyperfine -N --warmup 1 --runs 7 --style basic "${runs[@]}"
