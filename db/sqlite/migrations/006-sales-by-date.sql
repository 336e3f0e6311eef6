-- The gross profit reads the sales bills in date order (vSaleSum), through the bills' date index,
-- which every book has had since the first; the upgrade makes the views again.
create index if not exists ixSaleBillDate on tblSaleBill(fdate);
