-- Sales lines per customer with a subtotal record for every customer group
-- above them, in display order. {{strSql}} filters with the aliases a (bill
-- header), c (customer), d (item) and f (salesperson). Lines carry flevel
-- 1000; a subtotal carries its group's level and the group code followed by
-- "~~", which sorts after every code inside the group.
with lines as (
    select a.finterid, a.fdate, a.fbillno, c.fnumber as fcustomerNumber, c.fname as fcustomername,
           c.fgroupnumber, f.fname as fempername, d.fnumber as fitemNumber, d.fname as fitemname,
           d.fmodel, e.fentryid, e.fbaseqty as fqty, u.fname as funitname, e.famounttax
    from tblSaleBill a
    join tblSaleBillEntry e on e.finterid = a.finterid
    join tblCustomer c on c.fitemid = a.fcustomerid
    join icitem d on d.fitemid = e.fitemid
    join tblMeasureUnit u on u.fitemid = d.fUnitid
    left join tblEmployee f on f.fitemid = a.fempid
    where 1=1 {{strSql}}
),
chain(fleaf, fnumber) as (
    select fnumber, fnumber from tblCustomerGroup
    union all
    select ch.fleaf, g.fparentnumber
    from chain ch join tblCustomerGroup g on g.fnumber = ch.fnumber
    where g.fparentnumber is not null and g.fparentnumber <> ''
)
select * from (
    select finterid, 1000 as flevel, fcustomerNumber, fdate, fcustomername, fempername, fitemNumber,
           fitemname, fmodel, fbillno, fqty, funitname, famounttax, fentryid
    from lines
    union all
    select null, g.flevel, g.fnumber || '~~', null, g.fname, null, null, null, null, null,
           round(sum(l.fqty), 6), null, round(sum(l.famounttax), 2), null
    from lines l
    join chain ch on ch.fleaf = l.fgroupnumber
    join tblCustomerGroup g on g.fnumber = ch.fnumber
    group by g.fnumber, g.flevel, g.fname
) as r
order by fcustomerNumber, fdate, fbillno, fentryid
