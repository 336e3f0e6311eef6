-- A refresh makes again only the rows of the month ends whose items changed (the triggers write
-- them to t_GS_stockBalanceTouched). A book made before has no such record of what changed: the
-- first refresh makes every month end that no longer counts, as before. The upgrade then makes
-- the triggers that keep the record.
create table if not exists t_GS_stockBalanceTouched (
    fdate   date not null,
    fitemid integer
);
insert into t_GS_stockBalanceTouched (fdate, fitemid) values ('-infinity', null);
