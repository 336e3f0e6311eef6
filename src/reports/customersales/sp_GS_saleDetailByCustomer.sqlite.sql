-- parameters: strSql varchar(500)
-- Sales lines per customer with a subtotal record for every customer group
-- above them, in display order. {{strSql}} filters with the aliases a (bill
-- header), c (customer), d (item) and f (salesperson). Lines carry flevel
-- 1000; a subtotal carries its group's level and the group code followed by
-- "~~". The order follows the group records, not the codes: fsortkey is the
-- path of group codes from the top (joined by char(1)); a line adds
-- char(1) char(1) and its customer's code, a subtotal char(2), so every
-- subtotal follows exactly the lines and subgroups it sums, whatever the codes.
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
paths(fnumber, fpath, fdepth) as (
    select fnumber, fnumber, 1 from tblCustomerGroup where fparentnumber is null or fparentnumber = ''
    union all
    select g.fnumber, p.fpath || char(1) || g.fnumber, p.fdepth + 1
    from tblCustomerGroup g join paths p on g.fparentnumber = p.fnumber
    where p.fdepth < 64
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
           fitemname, fmodel, fbillno, fqty, funitname, famounttax, fentryid,
           coalesce(p.fpath, '') || char(1) || char(1) || fcustomerNumber as fsortkey
    from lines l left join paths p on p.fnumber = l.fgroupnumber
    union all
    select null, g.flevel, g.fnumber || '~~', null, g.fname, null, null, null, null, null,
           round(sum(l.fqty), 6), null, round(sum(l.famounttax), 2), null, max(p.fpath) || char(2)
    from lines l
    join chain ch on ch.fleaf = l.fgroupnumber
    join tblCustomerGroup g on g.fnumber = ch.fnumber
    join paths p on p.fnumber = g.fnumber
    group by g.fnumber, g.flevel, g.fname
) as r
order by fsortkey, fdate, fbillno, fentryid
