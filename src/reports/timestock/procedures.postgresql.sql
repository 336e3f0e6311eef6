-- 即时库存: stock on hand.
-- The server's form of the report's procedures; the SQLite form is beside it, one file for each.

create function sp_GS_timeStock(strSql text, intType bigint) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
declare c refcursor;
begin
    -- The condition applies to each batch's stock before the batches are summed (see the SQLite form).
    open c for execute
    'with batches as (
        select fstockid, fitemid, fstockplaceid, fbatchno, sum(fqty) as fqty, sum(famount) as famount
        from vStockNow
        group by fstockid, fitemid, fstockplaceid, fbatchno
    ),
    held as (
        select coalesce(c.fname, ''（已删除的仓库 '' || g.fstockid || ''）'') as fstockname, coalesce(c.fnumber, '''') as fStockNumber,
               b.fnumber as fItemNumber, b.fname as fItemName, b.fmodel,
               coalesce(sp.fname, '''') as fStockPlaceName, coalesce(sp.fnumber, '''') as fStockPlaceNumber,
               g.fbatchno,
               round(g.fqty, 6) as fqty3,
               u.fname as fDefaultUnitName,
               round(g.fqty * u1.fxs / u.fxs, 6) as fqty4,
               u1.fname as fDefaultUnitName1,
               round(g.famount, 2) as famount,
               g.fstockid, g.fitemid, g.fstockplaceid, g.fqty as fexactqty, g.famount as fexactamount
        from batches as g
        join icitem b on b.fitemid = g.fitemid
        left join tblStock c on c.fitemid = g.fstockid
        left join tblStockPlace sp on sp.fitemid = g.fstockplaceid
        join tblMeasureUnit u on u.fitemid = b.fUnitid
        join tblMeasureUnit u1 on u1.fitemid = coalesce(b.fUnitid1, b.fUnitid)
        where round(g.fqty, 6) <> 0 or round(g.famount, 2) <> 0
    ),
    kept as (
        select fstockid, fitemid, fstockplaceid, fbatchno, fexactqty, fexactamount, row_number() over () as fseq
        from (select * from held as t where 1=1 ' || coalesce(strSql, '') || ' limit all) as s
    ),
    summed as (
        select fstockid, fitemid, fstockplaceid, case when $1 = 1 then fbatchno else '''' end as fbatchno,
               sum(fexactqty) as fqty, sum(fexactamount) as famount, min(fseq) as fseq
        from kept
        group by fstockid, fitemid, fstockplaceid, case when $1 = 1 then fbatchno else '''' end
        having round(sum(fexactqty), 6) <> 0 or round(sum(fexactamount), 2) <> 0
    )
    select coalesce(c.fname, ''（已删除的仓库 '' || g.fstockid || ''）'') as fstockname, coalesce(c.fnumber, '''') as fStockNumber,
           b.fnumber as fItemNumber, b.fname as fItemName, b.fmodel,
           coalesce(sp.fname, '''') as fStockPlaceName, coalesce(sp.fnumber, '''') as fStockPlaceNumber,
           g.fbatchno,
           round(g.fqty, 6) as fqty3,
           u.fname as fDefaultUnitName,
           round(g.fqty * u1.fxs / u.fxs, 6) as fqty4,
           u1.fname as fDefaultUnitName1,
           round(g.famount, 2) as famount
    from summed as g
    join icitem b on b.fitemid = g.fitemid
    left join tblStock c on c.fitemid = g.fstockid
    left join tblStockPlace sp on sp.fitemid = g.fstockplaceid
    join tblMeasureUnit u on u.fitemid = b.fUnitid
    join tblMeasureUnit u1 on u1.fitemid = coalesce(b.fUnitid1, b.fUnitid)
    order by g.fseq' using intType;
    return c;
end $$;
