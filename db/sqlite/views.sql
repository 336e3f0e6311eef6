-- Views over the stock and sales tables. The stock views count every saved
-- bill, audited or not, as the host's stock figures do.

-- The month ends that count, the one rule every reader of the month-end balances
-- keeps: a month end counts only before the stale mark, which the triggers on
-- the documents lower to the date of any document they see changed (see
-- t_GS_stockBalance and t_GS_moneyBalance). A document dated on a month end
-- itself makes that month end stale.
-- A reader that wants the last month end before a day bounds fdate once, by
-- the earlier of the day and the mark, in one scalar subquery: the procedures
-- take it as {{include last_month_end(stock, day)}} (procedures/last_month_end.inc.sql);
-- these views, which the server reads too, spell it with a case (the server
-- has no two-value min).
-- Given the two bounds apart (this view under "fdate < day"), SQLite takes
-- one of them for its index and tests the other row by row, and with ten
-- years of month ends each such lookup read millions of index entries.
create view vStockMonthEnd as
select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount from t_GS_stockBalance
where fdate < (select fdate from t_GS_stockBalanceDirty);

create view vMoneyMonthEnd as
select fdate, fcusttype, fcustid, famount from t_GS_moneyBalance
where fdate < (select fdate from t_GS_moneyBalanceDirty);

-- One row per stock movement: fdir +1 into fstockid, -1 out of it. A
-- transfer (type 9) gives two rows (fside 1 and 2), out of the sending and
-- into the receiving warehouse. Quantities: fqty in the line unit, fbaseqty
-- in the item's base unit, both positive. One select rather than a union, so
-- that SQLite merges it into the query that uses it and a date condition
-- there, even one with a subquery, reaches the bills' date index.
create view vStockMove as
select h.finterid, h.fbillno, h.fdate, h.ftrantype, h.fstatus, e.fentryid, e.fitemid,
       case when s.fside = 1 then e.fstockid else e.fstockid2 end as fstockid,
       case when s.fside = 1 then e.fstockplaceid else e.fstockplaceid2 end as fstockplaceid,
       e.fbatchno, e.fUnitid, e.fqty, e.fbaseqty, e.fprice, e.famount,
       case when s.fside = 2 or h.ftrantype in (1, 2, 6, 7) then 1 else -1 end as fdir
from tblStockBill h
join tblStockBillEntry e on e.finterid = h.finterid
join (select 1 as fside union all select 2) s on s.fside = 1 or h.ftrantype = 9;

-- Movements plus the opening stock (type 0, dated before every period).
create view vStockFlow as
select fdate, ftrantype, fitemid, fstockid, fstockplaceid, fbatchno, fbaseqty, famount, fdir from vStockMove
union all
select '0001-01-01', 0, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount, 1 from tblInitStock;

-- Bill lines as the goods receive/issue detail lists them. A transfer is two
-- lines: fside 1 received into the second warehouse, fside -1 issued out of
-- the first; fstockNumber is the warehouse of the line's own side, so a
-- warehouse filter keeps each side by its own warehouse. Other lines: fside 0.
-- fqty is in the line's unit, fbaseqty in the item's base unit. The lines are
-- not materialized: each arm of the union takes the report's date condition to
-- the bills' date index, where a materialized CTE joined every bill line of
-- every year first (a month of a ten-year book: 8 s, now 0.05 s).
create view vGoodsInOutDetail as
with lines as not materialized (
    select h.finterid, h.fdate, h.fbillno, h.ftrantype, h.fstatus, e.fentryid,
           i.fnumber as fitemidNumber, i.fname as fitemidName, i.fmodel,
           coalesce(s1.fname, '（已删除的仓库 ' || e.fstockid || '）') as fstockName1,
           case when e.fstockid2 is not null then coalesce(s2.fname, '（已删除的仓库 ' || e.fstockid2 || '）') end
               as fstockName2,
           coalesce(s1.fnumber, '') as fstockNumber1,
           case when e.fstockid2 is not null then coalesce(s2.fnumber, '') end as fstockNumber2,
           u.fname as funitname, e.fqty, e.fbaseqty, e.fprice, e.famount, e.fbatchno
    from tblStockBill h
    join tblStockBillEntry e on e.finterid = h.finterid
    join icitem i on i.fitemid = e.fitemid
    left join tblStock s1 on s1.fitemid = e.fstockid
    left join tblStock s2 on s2.fitemid = e.fstockid2
    join tblMeasureUnit u on u.fitemid = e.fUnitid
)
select finterid, fdate, fbillno, ftrantype, fstatus, fentryid, fitemidNumber, fitemidName, fmodel,
       fstockName1, fstockName2, fstockNumber1 as fstockNumber, case when ftrantype = 9 then -1 else 0 end as fside,
       funitname, fqty, fbaseqty, fprice, famount, fbatchno
from lines
union all
select finterid, fdate, fbillno, ftrantype, fstatus, fentryid, fitemidNumber, fitemidName, fmodel,
       fstockName1, fstockName2, fstockNumber2, 1, funitname, fqty, fbaseqty, fprice, famount, fbatchno
from lines where ftrantype = 9;

-- The stock now, not yet summed: the balances of the last month end that
-- counts (see t_GS_stockBalance) and every movement after it; when no month
-- end counts, every movement and the opening stock. fqty and famount are
-- signed (base unit).
create view vStockNow as
with cut as (
    select coalesce(max(fdate), '-infinity') as fdate from vStockMonthEnd
)
select fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount
from t_GS_stockBalance where fdate = (select fdate from cut)
union all
select fitemid, fstockid, fstockplaceid, fbatchno, fdir * fbaseqty, fdir * famount
from vStockMove where fdate > (select fdate from cut)
union all
select fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount
from tblInitStock where (select fdate from cut) = '-infinity';

-- Per period, warehouse and item: ftype 2 receipts and 3 issues (in the unit
-- of each bill line), and ftype 1 the opening balance (base unit) in parts
-- that add up to it: the balances of the last month end that counts before
-- the period (per bin and batch) and the movements from there to its start.
-- No arm sums, so that SQLite can take a period condition on the view into
-- every arm instead of making every period's opening.
create view vGoodsSum as
with cuts as (
    select p.fyear, p.fperiod, p.fstartdate,
           coalesce((select max(b.fdate) from t_GS_stockBalance b
                     where b.fdate < (select case when p.fstartdate < m.fdate then p.fstartdate else m.fdate end
                                      from t_GS_stockBalanceDirty m)),
                    '-infinity') as fcut
    from tblPeriod p
)
select m.fitemid, m.fUnitid, m.fstockid as fstockid1, case when m.fdir = 1 then 2 else 3 end as ftype,
       p.fyear, p.fperiod, m.fqty, m.famount
from vStockMove m join tblPeriod p on m.fdate between p.fstartdate and p.fenddate
union all
select b.fitemid, i.fUnitid, b.fstockid, 1, c.fyear, c.fperiod, b.fqty, b.famount
from cuts c join t_GS_stockBalance b on b.fdate = c.fcut join icitem i on i.fitemid = b.fitemid
union all
select m.fitemid, i.fUnitid, m.fstockid, 1, c.fyear, c.fperiod, m.fdir * m.fbaseqty, m.fdir * m.famount
from cuts c join vStockMove m on m.fdate > c.fcut and m.fdate < c.fstartdate join icitem i on i.fitemid = m.fitemid
union all
select o.fitemid, i.fUnitid, o.fstockid, 1, c.fyear, c.fperiod, o.fqty, o.famount
from cuts c join tblInitStock o on c.fcut = '-infinity' join icitem i on i.fitemid = o.fitemid;

-- Stock levels: the current quantity of every item beside its minimum and maximum.
create view vGNotice as
with onhand as (
    select fitemid, sum(fqty) as fqty from vStockNow group by fitemid
)
select i.fitemid, i.fnumber as fItemNumber, i.fname as fItemName, i.fmodel,
       i.fMinQty as fminQty, i.fMaxQty, round(coalesce(s.fqty, 0), 6) as fQty,
       u.fname as fDefaultUnitName
from icitem i
join tblMeasureUnit u on u.fitemid = i.fUnitid
left join onhand s on s.fitemid = i.fitemid;

-- The same per item and batch: the batches (or the empty batch) an item holds
-- now; an item that holds none, never stocked or used up, once with quantity 0
-- and no batch, so that shortages are listed. Exhausted batches are left out.
create view vGNotice1 as
with onhand as (
    select fitemid, fbatchno, sum(fqty) as fqty from vStockNow group by fitemid, fbatchno
),
held as (
    select * from onhand where round(fqty, 6) <> 0
)
select i.fitemid, i.fnumber as fItemNumber, i.fname as fItemName, i.fmodel, coalesce(s.fbatchno, '') as fbatchno,
       i.fMinQty as fminQty, i.fMaxQty, round(coalesce(s.fqty, 0), 6) as fQty,
       u.fname as fDefaultUnitName
from icitem i
join tblMeasureUnit u on u.fitemid = i.fUnitid
left join held s on s.fitemid = i.fitemid;

-- One row per sales line: quantity in the base unit, amount without tax and its cost. The lines are
-- read in the bills' date order, the customer looked up from the bill: the "+" keeps SQLite from going
-- customer by customer through the bills' customer index, which jumps across the whole table (a
-- year's gross profit at ten million stock lines took 1.3-1.5 times as long per line as at one
-- million, and now about the same); one customer's year reads the year's bills (0.3 s there).
create view vSaleSum as
select a.finterid, a.fdate, a.fstatus, c.fnumber as fcustomerNumber, c.fname as fcustomerName,
       d.fnumber as fItemNumber, d.fname as fItemName, d.fmodel, u.fname as fUnitName,
       e.fbaseqty as fqty1, e.famount, e.fcostamount as fInAmount
from tblSaleBill a
join tblSaleBillEntry e on e.finterid = a.finterid
join tblCustomer c on c.fitemid = +a.fcustomerid
join icitem d on d.fitemid = e.fitemid
join tblMeasureUnit u on u.fitemid = d.fUnitid;
