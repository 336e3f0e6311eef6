-- Any change to a stock bill, its lines or the opening stock marks the month-end
-- balances from the bill's date on as stale (t_GS_stockBalanceDirty): they no
-- longer count until refreshed. A change to the opening stock (dated
-- 0001-01-01, before every month end) makes every month end stale: '-infinity'. A line whose bill is not there marks everything. The
-- triggers run once per statement over its changed rows, so a bulk insert
-- updates the mark once; an update marks only rows whose stock fields changed.

-- Each function also records the movements the change brings, as the reports see them (vStockMove),
-- where a month end is made up to their date (t_GS_stockBalanceChange); the row triggers
-- tallow_stock_*_removed record those it takes away, before it. A refresh adds them to the month ends.
-- A statement whose rows all lie after the last month end (today's bills) records nothing.
create function tallow_stock_bill_changed() returns trigger language plpgsql as $$
declare changed date;
begin
    if TG_OP = 'INSERT' then
        select min(fdate) into changed from new_rows;
        if changed <= (select max(fdate) from t_GS_stockBalance) then
            insert into t_GS_stockBalanceChange
            select m.fdate, m.fitemid, m.fstockid, m.fstockplaceid, m.fbatchno, m.fdir * m.fbaseqty, m.fdir * m.famount, 1
            from vStockMove m
            where m.finterid in (select finterid from new_rows)
              and m.fdate <= (select max(fdate) from t_GS_stockBalance);
        end if;
    elsif TG_OP = 'DELETE' then
        select min(fdate) into changed from old_rows;
    else
        select min(fdate) into changed from (
            (select finterid, fdate, ftrantype from new_rows except select finterid, fdate, ftrantype from old_rows)
            union all
            (select finterid, fdate, ftrantype from old_rows except select finterid, fdate, ftrantype from new_rows)) d;
        if changed <= (select max(fdate) from t_GS_stockBalance) then
            insert into t_GS_stockBalanceChange
            select m.fdate, m.fitemid, m.fstockid, m.fstockplaceid, m.fbatchno, m.fdir * m.fbaseqty, m.fdir * m.famount, 1
            from vStockMove m
            where m.finterid in (select finterid from (select finterid, fdate, ftrantype from new_rows
                                                       except
                                                       select finterid, fdate, ftrantype from old_rows) d)
              and m.fdate <= (select max(fdate) from t_GS_stockBalance);
        end if;
    end if;
    if changed is not null then
        update t_GS_stockBalanceDirty set fdate = least(fdate, changed);
    end if;
    return null;
end $$;

create function tallow_stock_entry_changed() returns trigger language plpgsql as $$
declare changed date;
begin
    if TG_OP = 'INSERT' then
        select min(coalesce(b.fdate, '-infinity')) into changed
        from new_rows n left join tblStockBill b on b.finterid = n.finterid;
        if changed <= (select max(fdate) from t_GS_stockBalance) then
            insert into t_GS_stockBalanceChange
            select m.fdate, m.fitemid, m.fstockid, m.fstockplaceid, m.fbatchno, m.fdir * m.fbaseqty, m.fdir * m.famount, 1
            from vStockMove m
            where (m.finterid, m.fentryid) in (select finterid, fentryid from new_rows)
              and m.fdate <= (select max(fdate) from t_GS_stockBalance);
        end if;
    elsif TG_OP = 'DELETE' then
        select min(coalesce(b.fdate, '-infinity')) into changed
        from old_rows o left join tblStockBill b on b.finterid = o.finterid;
    else
        select min(coalesce(b.fdate, '-infinity')) into changed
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
        left join tblStockBill b on b.finterid = d.finterid;
        -- The lines in their new form, where a field that moves stock changed.
        if changed <= (select max(fdate) from t_GS_stockBalance) then
            insert into t_GS_stockBalanceChange
            select m.fdate, m.fitemid, m.fstockid, m.fstockplaceid, m.fbatchno, m.fdir * m.fbaseqty, m.fdir * m.famount, 1
            from vStockMove m
            where (m.finterid, m.fentryid) in
                  (select finterid, fentryid
                   from (select finterid, fentryid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno,
                          fbaseqty, famount from new_rows
                         except
                         select finterid, fentryid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno,
                          fbaseqty, famount from old_rows) d)
              and m.fdate <= (select max(fdate) from t_GS_stockBalance);
        end if;
    end if;
    if changed is not null then
        update t_GS_stockBalanceDirty set fdate = least(fdate, changed);
    end if;
    return null;
end $$;

-- The movements a change takes away, recorded row by row before it, while the tables still hold
-- them: a bill's (its date, kind or id changed, or it goes) and a line's.
create function tallow_stock_bill_removed() returns trigger language plpgsql as $$
begin
    insert into t_GS_stockBalanceChange
    select m.fdate, m.fitemid, m.fstockid, m.fstockplaceid, m.fbatchno, -m.fdir * m.fbaseqty, -m.fdir * m.famount, -1
    from vStockMove m
    where m.finterid = old.finterid and m.fdate <= (select max(fdate) from t_GS_stockBalance);
    if TG_OP = 'DELETE' then
        return old;
    end if;
    return new;
end $$;

create function tallow_stock_entry_removed() returns trigger language plpgsql as $$
begin
    insert into t_GS_stockBalanceChange
    select m.fdate, m.fitemid, m.fstockid, m.fstockplaceid, m.fbatchno, -m.fdir * m.fbaseqty, -m.fdir * m.famount, -1
    from vStockMove m
    where m.finterid = old.finterid and m.fentryid = old.fentryid
      and m.fdate <= (select max(fdate) from t_GS_stockBalance);
    if TG_OP = 'DELETE' then
        return old;
    end if;
    return new;
end $$;

-- Every month end of one kind stale at once (the mark table is the trigger's argument): a change
-- to the opening stock, or a TRUNCATE, which fires no row or statement trigger of the others.
create function tallow_mark_all_stale() returns trigger language plpgsql as $$
begin
    execute format('update %I set fdate = ''-infinity''', TG_ARGV[0]);
    if TG_ARGV[0] = 't_gs_stockbalancedirty' then
        insert into t_GS_stockBalanceChange (fdate) values ('-infinity');
    end if;
    return null;
end $$;

create trigger trStockBillInsert after insert on tblStockBill
    referencing new table as new_rows for each statement execute function tallow_stock_bill_changed();
create trigger trStockBillUpdate after update on tblStockBill
    referencing old table as old_rows new table as new_rows for each statement execute function tallow_stock_bill_changed();
create trigger trStockBillDelete after delete on tblStockBill
    referencing old table as old_rows for each statement execute function tallow_stock_bill_changed();

create trigger trStockBillRemoved before update on tblStockBill for each row
    when (old.fdate is distinct from new.fdate or old.ftrantype is distinct from new.ftrantype
          or old.finterid is distinct from new.finterid)
    execute function tallow_stock_bill_removed();
create trigger trStockBillRemovedDelete before delete on tblStockBill for each row
    execute function tallow_stock_bill_removed();

create trigger trStockEntryInsert after insert on tblStockBillEntry
    referencing new table as new_rows for each statement execute function tallow_stock_entry_changed();
create trigger trStockEntryUpdate after update on tblStockBillEntry
    referencing old table as old_rows new table as new_rows for each statement execute function tallow_stock_entry_changed();
create trigger trStockEntryDelete after delete on tblStockBillEntry
    referencing old table as old_rows for each statement execute function tallow_stock_entry_changed();

create trigger trStockEntryRemoved before update on tblStockBillEntry for each row
    when ((old.finterid, old.fentryid, old.fitemid, old.fstockid, old.fstockplaceid, old.fstockid2, old.fstockplaceid2,
           old.fbatchno, old.fbaseqty, old.famount)
          is distinct from
          (new.finterid, new.fentryid, new.fitemid, new.fstockid, new.fstockplaceid, new.fstockid2, new.fstockplaceid2,
           new.fbatchno, new.fbaseqty, new.famount))
    execute function tallow_stock_entry_removed();
create trigger trStockEntryRemovedDelete before delete on tblStockBillEntry for each row
    execute function tallow_stock_entry_removed();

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
