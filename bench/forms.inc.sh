# The report forms the growth and side-by-side benchmarks run (sourced from the project root), with
# wide criteria (a year, a month, everything in stock) for a book made with --until 2026-12-12.
# each_form calls `form NAME --set ...` once per form; NAME's part before a dot is the report.
y1=2026-01-01 y2=2026-12-31 day=2026-11-15 cut=2026-12-12
each_form() {
  form customerSaleDetail --set DTPicker1=$y1 --set DTPicker2=$y2
  form customerSaleSum --set DTPicker1=$y1 --set DTPicker2=$y2
  form timeStock --set chkBatch=1
  form timeStock.nobatch --set chkBatch=0
  form inOutSum --set DTPicker1=$day
  form inOutSum.bystock --set DTPicker1=$day --set Check1=1 --set Check2=1
  form inOutDaily --set DTPicker1=$day
  form notice --set Check2=1
  form goodsInOutDetail --set "dtp1(0)=$y1" --set "dtp1(1)=$y2"
  form goodsInOutSum --set 'txt(0)=2026' --set 'txt(1)=11' --set 'txt(2)=2026' --set 'txt(3)=11'
  form goodsInOutSum.year --set 'txt(0)=2025' --set 'txt(1)=12' --set 'txt(2)=2026' --set 'txt(3)=12'
  form goodsBillSum --set 'txt(0)=2026' --set 'txt(1)=1' --set 'txt(2)=2026' --set 'txt(3)=11'
  form goodsSaleGets --set Option1=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2"
  form goodsSaleGets.bycustomer --set Option2=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2"
  form goodsSaleGets.byitem --set Option3=1 --set "dtp(0)=$y1" --set "dtp(1)=$y2"
  form custMoneyInfo --set DTPicker1=$cut
  form suppMoneyInfo --set DTPicker1=$cut
  form moneyAge --set DTPicker1=$cut
  form suppMoneyAge --set DTPicker1=$cut
}
