-- The component's month-end money balances: made with the schema, and added to
-- a database made before them by the first money report (addMonthEndBalances).

-- What each customer (fcusttype 1) or supplier (2) owes at the end of each
-- calendar month (fdate, the month's last day): invoices and opening amounts
-- less receipts and payments, since the books began. Every party that has a
-- document up to the month end keeps a row, a balance of nothing too, as the
-- statement of account lists every party with documents. The statement starts
-- from the last month end before its period and adds the documents after it.
-- Only month ends before t_GS_moneyBalanceDirty.fdate count: the triggers on
-- the money tables lower that date to the date of any document they see
-- changed, and refreshing the balances rebuilds the months from there and
-- raises it again (see db/README.md).
create table t_GS_moneyBalance (
    fdate     text not null,
    fcusttype integer not null,
    fcustid   integer not null,
    famount   real not null,
    primary key (fdate, fcusttype, fcustid)
);

create table t_GS_moneyBalanceDirty (
    fdate text not null
);

-- No month end counts until they are first made.
insert into t_GS_moneyBalanceDirty (fdate) values ('-infinity');
