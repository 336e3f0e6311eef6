#!/usr/bin/env bash
# The period summaries, row reports and money statements on a server book, each run by the runner (fill and TSV
# output included) side by side with its bare SQL through psql (unaligned, to /dev/null), in
# interleaved rounds (bench/pairs.py). The bare SQL is the text the runner prints with --sql-only,
# or, for the reports the server answers with a procedure, the procedure's call and a fetch of its
# cursor. On the server the wall time is what counts: the work is the server's.
#   bench/pg_side_by_side.sh SOCKET-DIR PORT DATABASE
#   (the book made with: tallow-report demo create --connection '...' --scale 8 --until 2026-12-12)
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:?socket folder} port=${2:?port} database=${3:?database}
cli=$PWD/build/app/cli/tallow-report
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TALLOW_CONNECTION="Driver=PostgreSQL;Server=$host;Port=$port;Database=$database;User ID=postgres"
y1=2026-01-01 y2=2026-12-31 day=2026-11-15 cut=2026-11-30
procedure() { # name, call: the call and a fetch of the cursor it opens
  printf 'begin;\nselect %s as c \\gset\nfetch all from :"c";\ncommit;\n' "$2" >"$work/$1.sql"
}
procedure inOutSum "sp_GS_sumInOutReport('$day'::date, ',1,2,7,', ',3,4,8,', 0, 0, '')"
procedure inOutDaily "sp_GS_DailyInOutReport('$day'::date, ',1,2,7,', ',3,4,8,', 0, 0, '')"
procedure inOutSumByStock "sp_GS_sumInOutReport('$day'::date, ',1,2,7,', ',3,4,8,', 1, 1, '')"
procedure timeStock "sp_GS_timeStock(' order by fItemNumber,fstockname,fDefaultUnitName,fStockPlaceNumber,fbatchno', 1)"
procedure timeStockNoBatch "sp_GS_timeStock(' order by fItemNumber,fstockname,fDefaultUnitName,fStockPlaceNumber,fbatchno', 0)"
procedure customerSaleDetail "sp_GS_saleDetailByCustomer(' and a.fdate>=''$y1'' and a.fdate<=''$y2'' ')"
procedure customerSaleSum "sp_GS_saleSumByCustomer(' and a.fdate>=''$y1'' and a.fdate<=''$y2'' ')"
procedure custMoneyInfo "sp_GS_MoneyReport1('$cut'::date, '')"
procedure suppMoneyInfo "sp_GS_MoneyReportA1('$cut'::date, '')"
procedure moneyAge "sp_GS_MoneyAge('$cut'::date, '')"
procedure suppMoneyAge "sp_GS_MoneyAgeA1('$cut'::date, '')"
"$cli" run goodsInOutSum --set 'txt(0)=2026' --set 'txt(1)=11' --set 'txt(2)=2026' --set 'txt(3)=11' --sql-only >"$work/goodsInOutSum.sql"
"$cli" run notice --set Check2=1 --sql-only >"$work/notice.sql"
"$cli" run goodsInOutDetail --set "dtp1(0)=$y1" --set "dtp1(1)=$y2" --sql-only >"$work/goodsInOutDetail.sql"
"$cli" run goodsSaleGets --set Option1=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2" --sql-only >"$work/goodsSaleGets.sql"
"$cli" run goodsSaleGets --set Option2=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2" --sql-only >"$work/bycustomer.sql"
"$cli" run goodsSaleGets --set Option3=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2" --sql-only >"$work/byitem.sql"
"$cli" run goodsInOutSum --set 'txt(0)=2025' --set 'txt(1)=12' --set 'txt(2)=2026' --set 'txt(3)=12' --sql-only >"$work/year.sql"
"$cli" run goodsBillSum --set 'txt(0)=2026' --set 'txt(1)=1' --set 'txt(2)=2026' --set 'txt(3)=11' --sql-only >"$work/goodsBillSum.sql"
for f in goodsInOutSum notice goodsInOutDetail goodsSaleGets bycustomer byitem year goodsBillSum; do echo ';' >>"$work/$f.sql"; done
psql="psql -h $host -p $port -U postgres -d $database -X -q -A -t -o /dev/null -v ON_ERROR_STOP=1 -f"
run="--format tsv --output /dev/null"
python3 bench/pairs.py "${RUNS:-11}" \
  "inOutSum" "$psql $work/inOutSum.sql" "$cli run inOutSum --set DTPicker1=$day $run" \
  "inOutSum.bystock" "$psql $work/inOutSumByStock.sql" "$cli run inOutSum --set DTPicker1=$day --set Check1=1 --set Check2=1 $run" \
  "inOutDaily" "$psql $work/inOutDaily.sql" "$cli run inOutDaily --set DTPicker1=$day $run" \
  "goodsInOutSum" "$psql $work/goodsInOutSum.sql" "$cli run goodsInOutSum --set txt(0)=2026 --set txt(1)=11 --set txt(2)=2026 --set txt(3)=11 $run" \
  "timeStock per batch" "$psql $work/timeStock.sql" "$cli run timeStock --set chkBatch=1 $run" \
  "timeStock.nobatch" "$psql $work/timeStockNoBatch.sql" "$cli run timeStock --set chkBatch=0 $run" \
  "notice per batch" "$psql $work/notice.sql" "$cli run notice --set Check2=1 $run" \
  "goodsInOutDetail" "$psql $work/goodsInOutDetail.sql" "$cli run goodsInOutDetail --set dtp1(0)=$y1 --set dtp1(1)=$y2 $run" \
  "goodsSaleGets" "$psql $work/goodsSaleGets.sql" "$cli run goodsSaleGets --set Option1=1 --set dtp(0)=$y1 --set dtp(1)=$y2 $run" \
  "goodsSaleGets.bycustomer" "$psql $work/bycustomer.sql" "$cli run goodsSaleGets --set Option2=1 --set dtp(0)=$y1 --set dtp(1)=$y2 $run" \
  "goodsSaleGets.byitem" "$psql $work/byitem.sql" "$cli run goodsSaleGets --set Option3=1 --set dtp(0)=$y1 --set dtp(1)=$y2 $run" \
  "goodsInOutSum.year" "$psql $work/year.sql" "$cli run goodsInOutSum --set txt(0)=2025 --set txt(1)=12 --set txt(2)=2026 --set txt(3)=12 $run" \
  "goodsBillSum" "$psql $work/goodsBillSum.sql" "$cli run goodsBillSum --set txt(0)=2026 --set txt(1)=1 --set txt(2)=2026 --set txt(3)=11 $run" \
  "customerSaleDetail" "$psql $work/customerSaleDetail.sql" "$cli run customerSaleDetail --set DTPicker1=$y1 --set DTPicker2=$y2 $run" \
  "customerSaleSum" "$psql $work/customerSaleSum.sql" "$cli run customerSaleSum --set DTPicker1=$y1 --set DTPicker2=$y2 $run" \
  "custMoneyInfo" "$psql $work/custMoneyInfo.sql" "$cli run custMoneyInfo --set DTPicker1=$cut $run" \
  "suppMoneyInfo" "$psql $work/suppMoneyInfo.sql" "$cli run suppMoneyInfo --set DTPicker1=$cut $run" \
  "moneyAge" "$psql $work/moneyAge.sql" "$cli run moneyAge --set DTPicker1=$cut $run" \
  "suppMoneyAge" "$psql $work/suppMoneyAge.sql" "$cli run suppMoneyAge --set DTPicker1=$cut $run"
