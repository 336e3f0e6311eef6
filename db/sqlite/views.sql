-- Views over the stock and sales tables. The stock views count every saved
-- bill, audited or not, as the host's stock figures do.

-- One row per stock movement: fdir +1 into fstockid, -1 out of it. A
-- transfer (type 9) gives two rows, out of the sending and into the
-- receiving warehouse. Quantities: fqty in the line unit, fbaseqty in the
-- item's base unit, both positive.
create view vStockMove as
select h.finterid, h.fbillno, h.fdate, h.ftrantype, h.fstatus, e.fentryid, e.fitemid,
       e.fstockid, e.fstockplaceid, e.fbatchno, e.fUnitid, e.fqty, e.fbaseqty, e.fprice, e.famount,
       case when h.ftrantype in (1, 2, 6, 7) then 1 else -1 end as fdir
from tblStockBill h join tblStockBillEntry e on e.finterid = h.finterid
union all
select h.finterid, h.fbillno, h.fdate, h.ftrantype, h.fstatus, e.fentryid, e.fitemid,
       e.fstockid2, e.fstockplaceid2, e.fbatchno, e.fUnitid, e.fqty, e.fbaseqty, e.fprice, e.famount, 1
from tblStockBill h join tblStockBillEntry e on e.finterid = h.finterid
where h.ftrantype = 9;

-- Movements plus the opening stock (type 0, dated before every period).
create view vStockFlow as
select fdate, ftrantype, fitemid, fstockid, fstockplaceid, fbatchno, fbaseqty, famount, fdir from vStockMove
union all
select '1900-01-01', 0, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount, 1 from tblInitStock;

-- Bill lines as the goods receive/issue detail lists them. A transfer is two
-- lines: fside 1 received into the second warehouse, fside -1 issued out of
-- the first; fstockNumber is the warehouse of the line's own side, so a
-- warehouse filter keeps each side by its own warehouse. Other lines: fside 0.
create view vGoodsInOutDetail as
with lines as (
    select h.finterid, h.fdate, h.fbillno, h.ftrantype, h.fstatus, e.fentryid,
           i.fnumber as fitemidNumber, i.fname as fitemidName, i.fmodel,
           s1.fname as fstockName1, s2.fname as fstockName2, s1.fnumber as fstockNumber1,
           s2.fnumber as fstockNumber2, u.fname as funitname, e.fqty, e.fprice, e.famount, e.fbatchno
    from tblStockBill h
    join tblStockBillEntry e on e.finterid = h.finterid
    join icitem i on i.fitemid = e.fitemid
    join tblStock s1 on s1.fitemid = e.fstockid
    left join tblStock s2 on s2.fitemid = e.fstockid2
    join tblMeasureUnit u on u.fitemid = e.fUnitid
)
select finterid, fdate, fbillno, ftrantype, fstatus, fentryid, fitemidNumber, fitemidName, fmodel,
       fstockName1, fstockName2, fstockNumber1 as fstockNumber, case when ftrantype = 9 then -1 else 0 end as fside,
       funitname, fqty, fprice, famount, fbatchno
from lines
union all
select finterid, fdate, fbillno, ftrantype, fstatus, fentryid, fitemidNumber, fitemidName, fmodel,
       fstockName1, fstockName2, fstockNumber2, 1, funitname, fqty, fprice, famount, fbatchno
from lines where ftrantype = 9;

-- Per period, warehouse and item: ftype 1 the opening balance (base unit),
-- 2 receipts and 3 issues (in the unit of each bill line).
create view vGoodsSum as
with moved as (
    select m.fitemid, m.fstockid, p.fyear, p.fperiod,
           sum(m.fdir * m.fbaseqty) as fnetqty, sum(m.fdir * m.famount) as fnetamount
    from vStockMove m join tblPeriod p on m.fdate between p.fstartdate and p.fenddate
    group by m.fitemid, m.fstockid, p.fyear, p.fperiod
),
opened as (
    select fitemid, fstockid, sum(fqty) as fqty, sum(famount) as famount
    from tblInitStock group by fitemid, fstockid
),
pairs as (
    select fitemid, fstockid from moved union select fitemid, fstockid from opened
),
grid as (
    select pr.fitemid, pr.fstockid, p.fyear, p.fperiod,
           coalesce(mv.fnetqty, 0) as fnetqty, coalesce(mv.fnetamount, 0) as fnetamount
    from pairs pr cross join tblPeriod p
    left join moved mv on mv.fitemid = pr.fitemid and mv.fstockid = pr.fstockid
                      and mv.fyear = p.fyear and mv.fperiod = p.fperiod
)
select m.fitemid, m.fUnitid, m.fstockid as fstockid1, case when m.fdir = 1 then 2 else 3 end as ftype,
       p.fyear, p.fperiod, m.fqty, m.famount
from vStockMove m join tblPeriod p on m.fdate between p.fstartdate and p.fenddate
union all
select g.fitemid, i.fUnitid, g.fstockid, 1, g.fyear, g.fperiod,
       round(coalesce(o.fqty, 0) + coalesce(sum(g.fnetqty) over w, 0), 6),
       round(coalesce(o.famount, 0) + coalesce(sum(g.fnetamount) over w, 0), 2)
from grid g
join icitem i on i.fitemid = g.fitemid
left join opened o on o.fitemid = g.fitemid and o.fstockid = g.fstockid
window w as (partition by g.fitemid, g.fstockid order by g.fyear, g.fperiod
             rows between unbounded preceding and 1 preceding);

-- Stock levels: the current quantity of every item beside its minimum and maximum.
create view vGNotice as
with onhand as (
    select fitemid, sum(fdir * fbaseqty) as fqty from vStockFlow group by fitemid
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
    select fitemid, fbatchno, sum(fdir * fbaseqty) as fqty from vStockFlow group by fitemid, fbatchno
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

-- One row per sales line: quantity in the base unit, amount without tax and its cost.
create view vSaleSum as
select a.finterid, a.fdate, a.fstatus, c.fnumber as fcustomerNumber, c.fname as fcustomerName,
       d.fnumber as fItemNumber, d.fname as fItemName, d.fmodel, u.fname as fUnitName,
       e.fbaseqty as fqty1, e.famount, e.fcostamount as fInAmount
from tblSaleBill a
join tblSaleBillEntry e on e.finterid = a.finterid
join tblCustomer c on c.fitemid = a.fcustomerid
join icitem d on d.fitemid = e.fitemid
join tblMeasureUnit u on u.fitemid = d.fUnitid;
