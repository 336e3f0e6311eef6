-- parameters: strSql varchar(1000), intType bigint
-- Stock on hand now, per warehouse, item and bin (and batch when :intType = 1),
-- in the base and the auxiliary unit, with its value. {{strSql}} is the
-- caller's condition on these columns, ending with its order by clause. The
-- condition is applied to the stock of each batch before the batches are
-- summed, so a condition on the batch number finds that batch's stock also
-- without batch detail; the rows then keep the order the caller asked for
-- (fseq numbers them as the condition's order by left them).
with batches as (
    -- summed first, so the names are looked up once per batch, not once per movement
    select fstockid, fitemid, fstockplaceid, fbatchno, sum(fqty) as fqty, sum(famount) as famount
    from vStockNow
    group by fstockid, fitemid, fstockplaceid, fbatchno
),
held as not materialized (
    select coalesce(c.fname, '（已删除的仓库 ' || g.fstockid || '）') as fstockname, coalesce(c.fnumber, '') as fStockNumber,
           b.fnumber as fItemNumber, b.fname as fItemName, b.fmodel,
           coalesce(sp.fname, '') as fStockPlaceName, coalesce(sp.fnumber, '') as fStockPlaceNumber,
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
    -- what the condition kept, numbered in its order
    select fstockid, fitemid, fstockplaceid, fbatchno, fexactqty, fexactamount, row_number() over () as fseq
    from (select * from held as t where 1=1 {{strSql}} limit -1) as s
),
summed as (
    -- without batch detail: batches summed by ids only; the names are looked up again for the rows that stay
    select fstockid, fitemid, fstockplaceid, '' as fbatchno,
           sum(fexactqty) as fqty, sum(fexactamount) as famount, min(fseq) as fseq
    from kept
    group by fstockid, fitemid, fstockplaceid
    having round(sum(fexactqty), 6) <> 0 or round(sum(fexactamount), 2) <> 0
)
-- Per batch the batches the condition kept are the rows as they stand, in its
-- order; only without batch detail are they summed and their names looked up
-- again. Each arm runs only for its own :intType (held is not materialized for both).
select * from (
    -- only the columns shown go through the condition's sort
    select fstockname, fStockNumber, fItemNumber, fItemName, fmodel, fStockPlaceName, fStockPlaceNumber,
           fbatchno, fqty3, fDefaultUnitName, fqty4, fDefaultUnitName1, famount
    from held as t where :intType = 1 {{strSql}}
    limit -1
)
union all
select * from (
    select coalesce(c.fname, '（已删除的仓库 ' || g.fstockid || '）') as fstockname, coalesce(c.fnumber, '') as fStockNumber,
           b.fnumber as fItemNumber, b.fname as fItemName, b.fmodel,
           coalesce(sp.fname, '') as fStockPlaceName, coalesce(sp.fnumber, '') as fStockPlaceNumber,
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
    where :intType <> 1
    order by g.fseq
    limit -1
)
