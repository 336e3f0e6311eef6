-- Stock on hand now, per warehouse, item and bin (and batch when :intType = 1),
-- in the base and the auxiliary unit, with its value. {{strSql}} is the
-- caller's condition on these columns, ending with its order by clause.
select * from (
    select c.fname as fstockname, c.fnumber as fStockNumber,
           b.fnumber as fItemNumber, b.fname as fItemName, b.fmodel,
           coalesce(sp.fname, '') as fStockPlaceName, coalesce(sp.fnumber, '') as fStockPlaceNumber,
           case when :intType = 1 then m.fbatchno else '' end as fbatchno,
           round(sum(m.fdir * m.fbaseqty), 6) as fqty3,
           u.fname as fDefaultUnitName,
           round(sum(m.fdir * m.fbaseqty) * u1.fxs / u.fxs, 6) as fqty4,
           u1.fname as fDefaultUnitName1,
           round(sum(m.fdir * m.famount), 2) as famount
    from vStockFlow m
    join icitem b on b.fitemid = m.fitemid
    join tblStock c on c.fitemid = m.fstockid
    left join tblStockPlace sp on sp.fitemid = m.fstockplaceid
    join tblMeasureUnit u on u.fitemid = b.fUnitid
    join tblMeasureUnit u1 on u1.fitemid = coalesce(b.fUnitid1, b.fUnitid)
    group by c.fitemid, b.fitemid, m.fstockplaceid, case when :intType = 1 then m.fbatchno else '' end
    having round(sum(m.fdir * m.fbaseqty), 6) <> 0 or round(sum(m.fdir * m.famount), 2) <> 0
) as t
where 1=1 {{strSql}}
