-- Any change to a stock bill, its lines or the opening stock marks the month-end
-- balances from the bill's date on as stale (t_GS_stockBalanceDirty): they no
-- longer count until refreshed. A change to the opening stock (dated
-- 0001-01-01, before every month end) makes every month end stale: '-infinity'. A line whose bill is not there marks everything. The
-- triggers run once per statement over its changed rows, so a bulk insert
-- updates the mark once; an update marks only rows whose stock fields changed.

-- Each function also writes the items whose movements changed on or before the last month end
-- made (t_GS_stockBalanceTouched), with the earliest date they changed at: a refresh makes only
-- their rows of the month ends again.
create function tallow_stock_bill_changed() returns trigger language plpgsql as $$
declare changed date;
begin
    if TG_OP = 'INSERT' then
        with c as (select finterid, fdate from new_rows),
        t as (insert into t_GS_stockBalanceTouched (fdate, fitemid)
              select min(c.fdate), e.fitemid from c join tblStockBillEntry e on e.finterid = c.finterid
              where c.fdate <= (select max(fdate) from t_GS_stockBalance) group by e.fitemid)
        select min(fdate) into changed from c;
    elsif TG_OP = 'DELETE' then
        with c as (select finterid, fdate from old_rows),
        t as (insert into t_GS_stockBalanceTouched (fdate, fitemid)
              select min(c.fdate), e.fitemid from c join tblStockBillEntry e on e.finterid = c.finterid
              where c.fdate <= (select max(fdate) from t_GS_stockBalance) group by e.fitemid)
        select min(fdate) into changed from c;
    else
        with c as (
            (select finterid, fdate, ftrantype from new_rows except select finterid, fdate, ftrantype from old_rows)
            union all
            (select finterid, fdate, ftrantype from old_rows except select finterid, fdate, ftrantype from new_rows)),
        t as (insert into t_GS_stockBalanceTouched (fdate, fitemid)
              select min(c.fdate), e.fitemid from c join tblStockBillEntry e on e.finterid = c.finterid
              where c.fdate <= (select max(fdate) from t_GS_stockBalance) group by e.fitemid)
        select min(fdate) into changed from c;
    end if;
    if changed is not null then
        update t_GS_stockBalanceDirty set fdate = least(fdate, changed);
    end if;
    return null;
end $$;

-- A line without its bill moves nothing yet (its date '-infinity' here marks everything stale):
-- the bill's insert touches its item.
create function tallow_stock_entry_changed() returns trigger language plpgsql as $$
declare changed date;
begin
    if TG_OP = 'INSERT' then
        with c as (select n.fitemid, coalesce(b.fdate, '-infinity') as fdate
                   from new_rows n left join tblStockBill b on b.finterid = n.finterid),
        t as (insert into t_GS_stockBalanceTouched (fdate, fitemid)
              select min(fdate), fitemid from c
              where fdate > '-infinity' and fdate <= (select max(fdate) from t_GS_stockBalance) group by fitemid)
        select min(fdate) into changed from c;
    elsif TG_OP = 'DELETE' then
        with c as (select o.fitemid, coalesce(b.fdate, '-infinity') as fdate
                   from old_rows o left join tblStockBill b on b.finterid = o.finterid),
        t as (insert into t_GS_stockBalanceTouched (fdate, fitemid)
              select min(fdate), fitemid from c
              where fdate > '-infinity' and fdate <= (select max(fdate) from t_GS_stockBalance) group by fitemid)
        select min(fdate) into changed from c;
    else
        with c as (
            select d.fitemid, coalesce(b.fdate, '-infinity') as fdate
            from ((select finterid, fentryid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno,
                          fbaseqty, famount from new_rows
                   except
                   select finterid, fentryid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno,
                          fbaseqty, famount from old_rows)
                  union all
                  (select finterid, fentryid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno,
                          fbaseqty, famount from old_rows
                   except
                   select finterid, fentryid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno,
                          fbaseqty, famount from new_rows)) d
            left join tblStockBill b on b.finterid = d.finterid),
        t as (insert into t_GS_stockBalanceTouched (fdate, fitemid)
              select min(fdate), fitemid from c
              where fdate > '-infinity' and fdate <= (select max(fdate) from t_GS_stockBalance) group by fitemid)
        select min(fdate) into changed from c;
    end if;
    if changed is not null then
        update t_GS_stockBalanceDirty set fdate = least(fdate, changed);
    end if;
    return null;
end $$;

-- Every month end of one kind stale at once (the mark table is the trigger's argument): a change
-- to the opening stock, or a TRUNCATE, which fires no row or statement trigger of the others.
create function tallow_mark_all_stale() returns trigger language plpgsql as $$
begin
    execute format('update %I set fdate = ''-infinity''', TG_ARGV[0]);
    if TG_ARGV[0] = 't_gs_stockbalancedirty' then
        insert into t_GS_stockBalanceTouched (fdate, fitemid) values ('-infinity', null);
    end if;
    return null;
end $$;

create trigger trStockBillInsert after insert on tblStockBill
    referencing new table as new_rows for each statement execute function tallow_stock_bill_changed();
create trigger trStockBillUpdate after update on tblStockBill
    referencing old table as old_rows new table as new_rows for each statement execute function tallow_stock_bill_changed();
create trigger trStockBillDelete after delete on tblStockBill
    referencing old table as old_rows for each statement execute function tallow_stock_bill_changed();

create trigger trStockEntryInsert after insert on tblStockBillEntry
    referencing new table as new_rows for each statement execute function tallow_stock_entry_changed();
create trigger trStockEntryUpdate after update on tblStockBillEntry
    referencing old table as old_rows new table as new_rows for each statement execute function tallow_stock_entry_changed();
create trigger trStockEntryDelete after delete on tblStockBillEntry
    referencing old table as old_rows for each statement execute function tallow_stock_entry_changed();

create trigger trInitStockChange after insert or update or delete on tblInitStock
    for each statement execute function tallow_mark_all_stale('t_gs_stockbalancedirty');

create trigger trStockBillTruncate after truncate on tblStockBill
    for each statement execute function tallow_mark_all_stale('t_gs_stockbalancedirty');
create trigger trStockEntryTruncate after truncate on tblStockBillEntry
    for each statement execute function tallow_mark_all_stale('t_gs_stockbalancedirty');
create trigger trInitStockTruncate after truncate on tblInitStock
    for each statement execute function tallow_mark_all_stale('t_gs_stockbalancedirty');


-- A change to a money document or an opening amount marks the month-end money
-- balances (t_GS_moneyBalanceDirty) from its date on as stale in the same way;
-- an update marks the dates of the rows it changed in any field (a bill number
-- changed alone marks too: it costs only the next refresh).
create function tallow_money_changed() returns trigger language plpgsql as $$
declare changed date;
begin
    if TG_OP = 'INSERT' then
        select min(fdate) into changed from new_rows;
    elsif TG_OP = 'DELETE' then
        select min(fdate) into changed from old_rows;
    else
        select min(fdate) into changed from (
            (select * from new_rows except all select * from old_rows)
            union all
            (select * from old_rows except all select * from new_rows)) d;
    end if;
    if changed is not null then
        update t_GS_moneyBalanceDirty set fdate = least(fdate, changed);
    end if;
    return null;
end $$;

create trigger trMoneyBillInsert after insert on tblMoneyBill
    referencing new table as new_rows for each statement execute function tallow_money_changed();
create trigger trMoneyBillUpdate after update on tblMoneyBill
    referencing old table as old_rows new table as new_rows for each statement execute function tallow_money_changed();
create trigger trMoneyBillDelete after delete on tblMoneyBill
    referencing old table as old_rows for each statement execute function tallow_money_changed();

create trigger trInitMoneyInsert after insert on tblInitMoney
    referencing new table as new_rows for each statement execute function tallow_money_changed();
create trigger trInitMoneyUpdate after update on tblInitMoney
    referencing old table as old_rows new table as new_rows for each statement execute function tallow_money_changed();
create trigger trInitMoneyDelete after delete on tblInitMoney
    referencing old table as old_rows for each statement execute function tallow_money_changed();


create trigger trMoneyBillTruncate after truncate on tblMoneyBill
    for each statement execute function tallow_mark_all_stale('t_gs_moneybalancedirty');
create trigger trInitMoneyTruncate after truncate on tblInitMoney
    for each statement execute function tallow_mark_all_stale('t_gs_moneybalancedirty');
