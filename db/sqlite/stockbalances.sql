-- The component's month-end stock balances: made with the schema, and added
-- to a database made before them by the first stock report (addMonthEndBalances).

-- Stock at the end of each calendar month (fdate, the month's last day) per
-- item, warehouse, bin and batch, opening stock included. Balances of nothing
-- are left out, but an item and warehouse with nothing at all keep one row of
-- nothing (no bin, no batch), as the summaries list every item that has moved,
-- so the rows grow with the stock held, not with the history. The stock
-- reports start from the last month end before the day they need and add the
-- movements after it.
-- Only month ends before t_GS_stockBalanceDirty.fdate count: the triggers on
-- the bill tables lower that date to the date of any bill they see changed,
-- and refreshing the balances rebuilds the months from there and raises it
-- again (see db/README.md).
create table t_GS_stockBalance (
    fdate         text not null,
    fitemid       integer not null,
    fstockid      integer not null,
    fstockplaceid integer,
    fbatchno      text not null default '',
    fqty          real not null,
    famount       real not null
);
create index ixStockBalance on t_GS_stockBalance(fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount);

create table t_GS_stockBalanceDirty (
    fdate text not null
);

-- No month end counts until they are first made.
insert into t_GS_stockBalanceDirty (fdate) values ('-infinity');

-- The movements that changed on or before the last month end made, since the month ends were last
-- made: each movement a change took away (fcount -1) or brought (fcount +1), with its date and
-- its signed quantity and amount as the month ends add them (taken away: negated). A row without
-- an item stands for every movement (the opening stock changed). The same triggers that lower the
-- mark write it; a refresh adds each month end's changes to it (its own and the earlier months'),
-- instead of making the months again from their bills, so a correction dated years back costs
-- what it touches.
create table if not exists t_GS_stockBalanceChange (
    fdate         text not null,
    fitemid       integer,
    fstockid      integer,
    fstockplaceid integer,
    fbatchno      text,
    fqty          real,
    famount       real,
    fcount        integer
);
