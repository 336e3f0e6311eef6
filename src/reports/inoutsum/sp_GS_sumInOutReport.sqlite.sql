-- parameters: fdate datetime, inStr varchar(30), outStr varchar(30), intType1 bigint, intType2 bigint, strSql varchar(1000)
-- Receipts, issues and balances of the accounting period that holds :fdate
-- (a calendar month when no period is set up). Receipts are the bill types
-- in :inStr, issues those in :outStr (",1,2,7," lists); transfers count both
-- ways when :intType2 = 1. The opening and closing balances are the real
-- stock at the period's start and end (every bill kind, transfers in and out
-- of each warehouse), so one period's closing is the next one's opening and
-- agrees with stock on hand; when some kinds are not counted, opening +
-- receipts - issues differs from closing by them. One row per item, or per warehouse and
-- item when :intType1 = 1. {{strSql}} filters items (b) and warehouses (c).
with period as (
    select coalesce(
               (select fyear || '.' || substr('0' || fperiod, -2) from tblPeriod
                where fstartdate <= :fdate and fenddate >= :fdate),
               strftime('%Y.%m', :fdate)) as fqj,
           coalesce((select fstartdate from tblPeriod where fstartdate <= :fdate and fenddate >= :fdate),
                    date(:fdate, 'start of month')) as fstart,
           coalesce((select fenddate from tblPeriod where fstartdate <= :fdate and fenddate >= :fdate),
                    date(:fdate, 'start of month', '+1 month', '-1 day')) as fend
),
p as (
    select period.*,
           {{include last_month_end(stock, period.fstart)}} as fcut
    from period
),
flow as (
    {{include counted_flow}}
),
sums as (
    select b.fitemid, case when :intType1 = 1 then f.fstockid else 0 end as fstockid,
           max(coalesce(c.fname, '（已删除的仓库 ' || f.fstockid || '）')) as fStockname,
           sum(case when f.fdate < p.fstart then f.fnet else 0 end) as fqty1,
           sum(case when f.fdate >= p.fstart then f.fin else 0 end) as fqty2,
           sum(case when f.fdate >= p.fstart then f.fout else 0 end) as fqty3,
           sum(f.fnet) as fqty4
    -- cross join: the flow drives, each row finds its item and warehouse by key
    from flow f
    cross join icitem b on b.fitemid = f.fitemid
    left join tblStock c on c.fitemid = f.fstockid
    cross join p
    where 1=1 {{strSql}}
    group by b.fitemid, case when :intType1 = 1 then f.fstockid else 0 end
)
select p.fqj, case when :intType1 = 1 then s.fStockname end as fStockname,
       b.fnumber as fItemNumber, b.fname as fitemName, b.fmodel,
       round(s.fqty1, 6) as fqty1, round(s.fqty2, 6) as fqty2, round(s.fqty3, 6) as fqty3,
       round(s.fqty4, 6) as fqty4,
       u.fname as fMeasureUnitName, b.fMinQty, b.fMaxQty, b.fislock,
       case when :intType1 = 1 then c.fnumber end as fStockNumber
from sums s
join icitem b on b.fitemid = s.fitemid
join tblMeasureUnit u on u.fitemid = b.fUnitid
left join tblStock c on c.fitemid = s.fstockid
cross join p
order by c.fnumber, b.fnumber
