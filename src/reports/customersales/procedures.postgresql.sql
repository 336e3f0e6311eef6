-- 客户销售情况明细表 and 汇总表: the sales of customers, line by line or summed.
-- The server's form of the report's procedures; the SQLite form is beside it, one file for each.

create function sp_GS_saleDetailByCustomer(strSql text) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
declare c refcursor;
begin
    open c for execute
    'with recursive lines as (
        select a.finterid, a.fdate, a.fbillno, c.fnumber as fcustomerNumber, c.fname as fcustomername,
               c.fgroupnumber, f.fname as fempername, d.fnumber as fitemNumber, d.fname as fitemname,
               d.fmodel, e.fentryid, e.fbaseqty as fqty, u.fname as funitname, e.famounttax
        from tblSaleBill a
        join tblSaleBillEntry e on e.finterid = a.finterid
        join tblCustomer c on c.fitemid = a.fcustomerid
        join icitem d on d.fitemid = e.fitemid
        join tblMeasureUnit u on u.fitemid = d.fUnitid
        left join tblEmployee f on f.fitemid = a.fempid
        where 1=1 ' || coalesce(strSql, '') || '
    ),
    paths(fnumber, fpath, fdepth) as (
        select fnumber, fnumber::text, 1 from tblCustomerGroup where fparentnumber is null or fparentnumber = ''''
        union all
        select g.fnumber, p.fpath || chr(1) || g.fnumber, p.fdepth + 1
        from tblCustomerGroup g join paths p on g.fparentnumber = p.fnumber
        where p.fdepth < 64
    ),
    chain(fleaf, fnumber) as (
        select fnumber, fnumber from tblCustomerGroup
        union all
        select ch.fleaf, g.fparentnumber
        from chain ch join tblCustomerGroup g on g.fnumber = ch.fnumber
        where g.fparentnumber is not null and g.fparentnumber <> ''''
    )
    select * from (
        select finterid, 1000 as flevel, fcustomerNumber, fdate, fcustomername, fempername, fitemNumber,
               fitemname, fmodel, fbillno, fqty, funitname, famounttax, fentryid,
               coalesce(p.fpath, '''') || chr(1) || chr(1) || fcustomerNumber as fsortkey
        from lines l left join paths p on p.fnumber = l.fgroupnumber
        union all
        select null, g.flevel, g.fnumber || ''~~'', null, g.fname, null, null, null, null, null,
               round(sum(l.fqty), 6), null, round(sum(l.famounttax), 2), null, max(p.fpath) || chr(2)
        from lines l
        join chain ch on ch.fleaf = l.fgroupnumber
        join tblCustomerGroup g on g.fnumber = ch.fnumber
        join paths p on p.fnumber = g.fnumber
        group by g.fnumber, g.flevel, g.fname
    ) as r
    order by fsortkey collate "C", fdate, fbillno, fentryid';
    return c;
end $$;

create function sp_GS_saleSumByCustomer(strSql text) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
declare c refcursor;
begin
    open c for execute
    'select c.fnumber as fcustomerNumber, c.fname as fcustomername, d.fnumber as fitemNumber,
            d.fname as fitemname, d.fmodel, round(sum(e.fbaseqty), 6) as fqty, u.fname as funitname,
            round(sum(e.famounttax), 2) as famounttax
     from tblSaleBill a
     join tblSaleBillEntry e on e.finterid = a.finterid
     join tblCustomer c on c.fitemid = a.fcustomerid
     join icitem d on d.fitemid = e.fitemid
     join tblMeasureUnit u on u.fitemid = d.fUnitid
     left join tblEmployee f on f.fitemid = a.fempid
     where 1=1 ' || coalesce(strSql, '') || '
     group by c.fitemid, d.fitemid, u.fitemid
     order by c.fnumber, d.fnumber';
    return c;
end $$;
