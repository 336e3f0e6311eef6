#!/usr/bin/env bash
# Builds a demo database of about 1,000,000 stock bill lines and reports the
# time and peak memory; then times the heavier procedures on it with hyperfine.
# Target: under 60 s and under 500 MiB on a 2-core machine.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=build/app/cli/tallow-report
db=${1:-/tmp/tallow_bench_million.db}
rm -f "$db" "$db-wal" "$db-shm"
/usr/bin/time -f "elapsed %e s, peak memory %M KiB" "$cli" demo create "$db" --scale 65 --until 2026-12-12 --quiet
export TALLOW_CONNECTION="Driver=SQLite;Database=$db"
hyperfine --warmup 1 --runs 3 --style basic \
  -n timeStock "$cli call sp_GS_timeStock 'strSql= order by fItemNumber' intType=1" \
  -n sumInOutReport "$cli call sp_GS_sumInOutReport fdate=2026-11-15 inStr=,1,2,7, outStr=,3,4,8, intType1=1 intType2=1" \
  -n saleDetailByCustomer "$cli call sp_GS_saleDetailByCustomer 'strSql= and a.fdate>=\"2026-11-01\"'" \
  -n MoneyAge "$cli call sp_GS_MoneyAge fdate=2026-12-12"
