#!/usr/bin/env bash
# The reports that list hundreds of thousands of rows, each run by the runner
# (fill and TSV output included) side by side with its bare SQL in the sqlite3
# shell, in interleaved rounds (bench/pairs.py): what the machinery around the SQL costs.
#   bench/row_reports.sh [DB]   (made with: tallow-report demo create DB --scale 65 --until 2026-12-12)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/side_by_side.inc.sh "$@"
y1=2026-01-01 y2=2026-12-31
python3 - "$work" "$y1" "$y2" <<'PY'
import sys
work, y1, y2 = sys.argv[1:]
d = 'db/sqlite/procedures/'
strip = lambda s: '\n'.join(l for l in s.split('\n') if not l.strip().startswith('--'))
for name in ('sp_GS_saleDetailByCustomer', 'sp_GS_saleSumByCustomer'):
    s = open(d + name + '.sql').read().replace('{{strSql}}', f" and a.fdate>='{y1}' and a.fdate<='{y2}' ")
    open(f'{work}/{name}.sql', 'w').write(strip(s) + ';\n')
PY
"$cli" run goodsInOutDetail --set "dtp1(0)=$y1" --set "dtp1(1)=$y2" --sql-only >"$work/goodsInOutDetail.sql"
"$cli" run goodsSaleGets --set Option1=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2" --sql-only >"$work/goodsSaleGets.sql"
for f in goodsInOutDetail goodsSaleGets; do echo ';' >>"$work/$f.sql"; done
run="--format tsv --output /dev/null"
python3 bench/pairs.py "${RUNS:-15}" \
  "goodsInOutDetail" "sqlite3 $db -init $work/goodsInOutDetail.sql .quit" "$cli run goodsInOutDetail --set dtp1(0)=$y1 --set dtp1(1)=$y2 $run" \
  "goodsSaleGets" "sqlite3 $db -init $work/goodsSaleGets.sql .quit" "$cli run goodsSaleGets --set Option1=1 --set dtp(0)=$y1 --set dtp(1)=$y2 $run" \
  "customerSaleDetail" "sqlite3 $db -init $work/sp_GS_saleDetailByCustomer.sql .quit" "$cli run customerSaleDetail --set DTPicker1=$y1 --set DTPicker2=$y2 $run" \
  "customerSaleSum" "sqlite3 $db -init $work/sp_GS_saleSumByCustomer.sql .quit" "$cli run customerSaleSum --set DTPicker1=$y1 --set DTPicker2=$y2 $run"
