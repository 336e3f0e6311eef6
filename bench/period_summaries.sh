#!/usr/bin/env bash
# The period summaries on the million-line demo book, each run by the runner
# (fill and TSV output included) side by side with its bare SQL in the sqlite3
# shell, in interleaved rounds (bench/pairs.py). The bare SQL is the procedure text with the same
# values put in, or the text the runner prints with --sql-only.
#   bench/period_summaries.sh [DB]   (made with: tallow-report demo create DB --scale 65 --until 2026-12-12)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/side_by_side.inc.sh "$@"
python3 - "$work" <<'PY'
import sys
work, d = sys.argv[1], 'db/sqlite/procedures/'
strip = lambda s: '\n'.join(l for l in s.split('\n') if not l.strip().startswith('--'))
flow = strip(open(d + 'counted_flow.inc.sql').read())
def write(name, procedure, values, condition=''):
    s = open(d + procedure).read().replace('{{include counted_flow}}', flow).replace('{{strSql}}', condition)
    for key, value in values.items():
        s = s.replace(key, value)
    open(f'{work}/{name}.sql', 'w').write(strip(s) + ';\n')
summary = {':fdate': "'2026-11-15'", ':inStr': "',1,2,7,'", ':outStr': "',3,4,8,'", ':intType1': '0', ':intType2': '0'}
write('inOutSum', 'sp_GS_sumInOutReport.sql', summary)
write('inOutDaily', 'sp_GS_DailyInOutReport.sql', summary)
write('timeStock', 'sp_GS_timeStock.sql', {':intType': '1'},
      ' order by fItemNumber,fstockname,fDefaultUnitName,fStockPlaceNumber,fbatchno')
PY
"$cli" run goodsInOutSum --set 'txt(0)=2026' --set 'txt(1)=11' --set 'txt(2)=2026' --set 'txt(3)=11' --sql-only >"$work/goodsInOutSum.sql"
"$cli" run notice --set Check2=1 --sql-only >"$work/notice.sql"
run="--format tsv --output /dev/null"
python3 bench/pairs.py "${RUNS:-15}" \
  "inOutSum" "sqlite3 $db -init $work/inOutSum.sql .quit" "$cli run inOutSum --set DTPicker1=2026-11-15 $run" \
  "inOutDaily" "sqlite3 $db -init $work/inOutDaily.sql .quit" "$cli run inOutDaily --set DTPicker1=2026-11-15 $run" \
  "goodsInOutSum" "sqlite3 $db -init $work/goodsInOutSum.sql .quit" "$cli run goodsInOutSum --set txt(0)=2026 --set txt(1)=11 --set txt(2)=2026 --set txt(3)=11 $run" \
  "timeStock per batch" "sqlite3 $db -init $work/timeStock.sql .quit" "$cli run timeStock --set chkBatch=1 $run" \
  "notice per batch" "sqlite3 $db -init $work/notice.sql .quit" "$cli run notice --set Check2=1 $run"
