-- A refresh adds the recorded changes of the stock movements (t_GS_stockBalanceChange, which the
-- triggers write) to the month ends they reach, instead of making those months again. A book made
-- before has no such record: the first refresh makes every month end that no longer counts, as
-- before. The upgrade then makes the triggers that keep the record.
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
insert into t_GS_stockBalanceChange (fdate) values ('-infinity');
