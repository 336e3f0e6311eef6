-- The aging reads only the young documents: those dated in its window, and the invoices that bill a
-- delivery or receipt dated in it, found from the delivery's side by this index.
create index if not exists ixMoneyBillSource on tblMoneyBill(fsourceid);
