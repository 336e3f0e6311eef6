-- Stock on hand now, per warehouse, item and bin (and batch when :intType = 1),
-- in the base and the auxiliary unit, with its value. {{strSql}} is the
-- caller's condition on these columns, ending with its order by clause.
select * from (
    select c.fname as fstockname, c.fnumber as fStockNumber,
           b.fnumber as fItemNumber, b.fname as fItemName, b.fmodel,
           coalesce(sp.fname, '') as fStockPlaceName, coalesce(sp.fnumber, '') as fStockPlaceNumber,
           g.fbatchno,
           round(g.fqty, 6) as fqty3,
           u.fname as fDefaultUnitName,
           round(g.fqty * u1.fxs / u.fxs, 6) as fqty4,
           u1.fname as fDefaultUnitName1,
           round(g.famount, 2) as famount
    from (
        -- summed first, so the names are looked up once per stock place, not once per movement
        select fstockid, fitemid, fstockplaceid, case when :intType = 1 then fbatchno else '' end as fbatchno,
               sum(fdir * fbaseqty) as fqty, sum(fdir * famount) as famount
        from vStockFlow
        group by fstockid, fitemid, fstockplaceid, case when :intType = 1 then fbatchno else '' end
    ) as g
    join icitem b on b.fitemid = g.fitemid
    join tblStock c on c.fitemid = g.fstockid
    left join tblStockPlace sp on sp.fitemid = g.fstockplaceid
    join tblMeasureUnit u on u.fitemid = b.fUnitid
    join tblMeasureUnit u1 on u1.fitemid = coalesce(b.fUnitid1, b.fUnitid)
    where round(g.fqty, 6) <> 0 or round(g.famount, 2) <> 0
) as t
where 1=1 {{strSql}}
