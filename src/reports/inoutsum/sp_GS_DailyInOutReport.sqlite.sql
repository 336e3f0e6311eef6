-- parameters: fdate datetime, inStr varchar(30), outStr varchar(30), intType1 bigint, intType2 bigint, strSql varchar(1000)
-- The one-day form of the receive/issue/balance summary: balance at the end
-- of the day before :fdate, receipts and issues of :fdate, balance at its end.
-- Same lists, switches, real balances and filter as sp_GS_sumInOutReport.
with p as (
    select :fdate as fstart, :fdate as fend,
           {{include last_month_end(stock, :fdate)}} as fcut
),
flow as (
    {{include counted_flow}}
),
sums as (
    select b.fitemid, case when :intType1 = 1 then f.fstockid else 0 end as fstockid,
           max(coalesce(c.fname, '（已删除的仓库 ' || f.fstockid || '）')) as fStockname,
           sum(case when f.fdate < :fdate then f.fnet else 0 end) as fqty1,
           sum(case when f.fdate = :fdate then f.fin else 0 end) as fqty2,
           sum(case when f.fdate = :fdate then f.fout else 0 end) as fqty3,
           sum(f.fnet) as fqty4
    -- cross join: the flow drives, each row finds its item and warehouse by key
    from flow f
    cross join icitem b on b.fitemid = f.fitemid
    left join tblStock c on c.fitemid = f.fstockid
    where 1=1 {{strSql}}
    group by b.fitemid, case when :intType1 = 1 then f.fstockid else 0 end
)
select :fdate as fdate, case when :intType1 = 1 then s.fStockname end as fStockname,
       b.fnumber as fItemNumber, b.fname as fitemName, b.fmodel,
       round(s.fqty1, 6) as fqty1, round(s.fqty2, 6) as fqty2, round(s.fqty3, 6) as fqty3,
       round(s.fqty4, 6) as fqty4,
       u.fname as fMeasureUnitName, b.fMinQty, b.fMaxQty, b.fislock,
       case when :intType1 = 1 then c.fnumber end as fStockNumber
from sums s
join icitem b on b.fitemid = s.fitemid
join tblMeasureUnit u on u.fitemid = b.fUnitid
left join tblStock c on c.fitemid = s.fstockid
order by c.fnumber, b.fnumber
