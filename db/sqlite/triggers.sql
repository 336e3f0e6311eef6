-- Any change to a stock bill, its lines or the opening stock marks the month-end
-- balances from the bill's date on as stale (t_GS_stockBalanceDirty): they no
-- longer count until refreshed. A change to the opening stock (dated
-- 0001-01-01, before every month end) makes every month end stale: '-infinity',
-- before every date, on both backends. A line whose bill is not there (yet) marks everything.
-- A bill or money document is dated exactly yyyy-MM-dd, a day of the calendar: a date the
-- reports could not place in any period or month is refused when it is saved, never dropped
-- later without a word. (The server's date columns refuse such text themselves.)
create trigger trStockBillDate before insert on tblStockBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '库存单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;
create trigger trStockBillDateUpdate before update of fdate on tblStockBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '库存单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;

create trigger trStockBillInsert after insert on tblStockBill begin
    update t_GS_stockBalanceDirty set fdate = min(fdate, new.fdate);
end;
create trigger trStockBillUpdate after update of fdate, ftrantype, finterid on tblStockBill begin
    update t_GS_stockBalanceDirty set fdate = min(fdate, old.fdate, new.fdate);
end;
create trigger trStockBillDelete after delete on tblStockBill begin
    update t_GS_stockBalanceDirty set fdate = min(fdate, old.fdate);
end;

-- INSERT OR REPLACE and UPDATE OR REPLACE delete the rows they conflict with
-- without firing the delete triggers (unless a connection turned recursive
-- triggers on): before such a statement the rows it will replace mark their dates.
create trigger trStockBillReplace before insert on tblStockBill
when exists (select 1 from tblStockBill where finterid = new.finterid or fbillno = new.fbillno) begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, (select min(fdate) from tblStockBill where finterid = new.finterid or fbillno = new.fbillno));
end;
create trigger trStockBillUpdateReplace before update of finterid, fbillno on tblStockBill
when exists (select 1 from tblStockBill
             where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid) begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, (select min(fdate) from tblStockBill
                            where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid));
end;

create trigger trStockEntryInsert after insert on tblStockBillEntry begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, coalesce((select fdate from tblStockBill where finterid = new.finterid), '-infinity'));
end;
create trigger trStockEntryUpdate
after update of finterid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno, fbaseqty, famount
on tblStockBillEntry begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, coalesce((select fdate from tblStockBill where finterid = old.finterid), '-infinity'),
                    coalesce((select fdate from tblStockBill where finterid = new.finterid), '-infinity'));
end;
create trigger trStockEntryDelete after delete on tblStockBillEntry begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, coalesce((select fdate from tblStockBill where finterid = old.finterid), '-infinity'));
end;


create trigger trInitStockInsert after insert on tblInitStock begin
    update t_GS_stockBalanceDirty set fdate = '-infinity';
    insert into t_GS_stockBalanceChange (fdate) values ('-infinity');
end;
create trigger trInitStockUpdate after update on tblInitStock begin
    update t_GS_stockBalanceDirty set fdate = '-infinity';
    insert into t_GS_stockBalanceChange (fdate) values ('-infinity');
end;
create trigger trInitStockDelete after delete on tblInitStock begin
    update t_GS_stockBalanceDirty set fdate = '-infinity';
    insert into t_GS_stockBalanceChange (fdate) values ('-infinity');
end;

-- What the triggers above mark, those below record, where a month end is made up to the date: the
-- movements a change takes away (before it, fcount -1) and brings (after it, fcount +1), as the
-- reports see them (vStockMove), in t_GS_stockBalanceChange. A refresh adds them to the month ends.
-- A change after the last month end (today's bills) records nothing and costs two lookups.
create trigger trStockBillInsertChange after insert on tblStockBill
when new.fdate <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fdir * fbaseqty, fdir * famount, 1
    from vStockMove where finterid = new.finterid;
end;
create trigger trStockBillUpdateBefore before update of fdate, ftrantype, finterid on tblStockBill
when old.fdate <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, -fdir * fbaseqty, -fdir * famount, -1
    from vStockMove where finterid = old.finterid;
end;
create trigger trStockBillUpdateChange after update of fdate, ftrantype, finterid on tblStockBill
when new.fdate <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fdir * fbaseqty, fdir * famount, 1
    from vStockMove where finterid = new.finterid;
end;
create trigger trStockBillDeleteBefore before delete on tblStockBill
when old.fdate <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, -fdir * fbaseqty, -fdir * famount, -1
    from vStockMove where finterid = old.finterid;
end;
create trigger trStockBillReplaceChange before insert on tblStockBill
when (select min(fdate) from tblStockBill where finterid = new.finterid or fbillno = new.fbillno) <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, -fdir * fbaseqty, -fdir * famount, -1
    from vStockMove where finterid in (select finterid from tblStockBill where finterid = new.finterid or fbillno = new.fbillno);
end;
create trigger trStockBillUpdateReplaceChange before update of finterid, fbillno on tblStockBill
when (select min(fdate) from tblStockBill
      where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid) <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, -fdir * fbaseqty, -fdir * famount, -1
    from vStockMove where finterid in (select finterid from tblStockBill
                                     where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid);
end;
create trigger trStockEntryInsertChange after insert on tblStockBillEntry
when (select fdate from tblStockBill where finterid = new.finterid) <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fdir * fbaseqty, fdir * famount, 1
    from vStockMove where finterid = new.finterid and fentryid = new.fentryid;
end;
create trigger trStockEntryUpdateBefore before update of finterid, fentryid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno, fbaseqty, famount
on tblStockBillEntry
when (select fdate from tblStockBill where finterid = old.finterid) <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, -fdir * fbaseqty, -fdir * famount, -1
    from vStockMove where finterid = old.finterid and fentryid = old.fentryid;
end;
create trigger trStockEntryUpdateChange after update of finterid, fentryid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno, fbaseqty, famount
on tblStockBillEntry
when (select fdate from tblStockBill where finterid = new.finterid) <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fdir * fbaseqty, fdir * famount, 1
    from vStockMove where finterid = new.finterid and fentryid = new.fentryid;
end;
create trigger trStockEntryDeleteBefore before delete on tblStockBillEntry
when (select fdate from tblStockBill where finterid = old.finterid) <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, -fdir * fbaseqty, -fdir * famount, -1
    from vStockMove where finterid = old.finterid and fentryid = old.fentryid;
end;
-- A line that INSERT OR REPLACE or UPDATE OR REPLACE puts in another's place (same bill, same line
-- number) takes the other's movement away without a delete trigger.
create trigger trStockEntryReplaceChange before insert on tblStockBillEntry
when (select h.fdate from tblStockBill h where h.finterid = new.finterid
      and exists (select 1 from tblStockBillEntry e where e.finterid = new.finterid and e.fentryid = new.fentryid)) <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, -fdir * fbaseqty, -fdir * famount, -1
    from vStockMove where finterid = new.finterid and fentryid = new.fentryid;
end;
create trigger trStockEntryUpdateReplaceChange before update of finterid, fentryid on tblStockBillEntry
when (select h.fdate from tblStockBill h where h.finterid = new.finterid
      and (new.finterid <> old.finterid or new.fentryid <> old.fentryid)
      and exists (select 1 from tblStockBillEntry e where e.finterid = new.finterid and e.fentryid = new.fentryid)) <= (select max(fdate) from t_GS_stockBalance) begin
    insert into t_GS_stockBalanceChange
    select fdate, fitemid, fstockid, fstockplaceid, fbatchno, -fdir * fbaseqty, -fdir * famount, -1
    from vStockMove where finterid = new.finterid and fentryid = new.fentryid;
end;

-- A change to a money document or an opening amount marks the month-end money
-- balances (t_GS_moneyBalanceDirty) from its date on as stale in the same way.
create trigger trMoneyBillInsert after insert on tblMoneyBill begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, new.fdate);
end;
create trigger trMoneyBillUpdate after update of fdate, fcusttype, fcustid, ftype, famount on tblMoneyBill begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, old.fdate, new.fdate);
end;
create trigger trMoneyBillDelete after delete on tblMoneyBill begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, old.fdate);
end;

create trigger trMoneyBillDate before insert on tblMoneyBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '往来单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;
create trigger trMoneyBillDateUpdate before update of fdate on tblMoneyBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '往来单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;

create trigger trMoneyBillReplace before insert on tblMoneyBill
when exists (select 1 from tblMoneyBill where finterid = new.finterid or fbillno = new.fbillno) begin
    update t_GS_moneyBalanceDirty
    set fdate = min(fdate, (select min(fdate) from tblMoneyBill where finterid = new.finterid or fbillno = new.fbillno));
end;
create trigger trMoneyBillUpdateReplace before update of finterid, fbillno on tblMoneyBill
when exists (select 1 from tblMoneyBill
             where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid) begin
    update t_GS_moneyBalanceDirty
    set fdate = min(fdate, (select min(fdate) from tblMoneyBill
                            where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid));
end;

create trigger trInitMoneyInsert after insert on tblInitMoney begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, new.fdate);
end;
create trigger trInitMoneyUpdate after update on tblInitMoney begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, old.fdate, new.fdate);
end;
create trigger trInitMoneyDelete after delete on tblInitMoney begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, old.fdate);
end;

-- The other dated tables refuse such dates as the bills do: the sales bills (which the sales and
-- gross profit reports place by their date), the opening receivables and payables, the periods
-- and a batch's production date (which may be left empty).
create trigger trSaleBillDate before insert on tblSaleBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '销售单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;
create trigger trSaleBillDateUpdate before update of fdate on tblSaleBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '销售单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;
create trigger trInitMoneyDate before insert on tblInitMoney
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '期初往来的日期不是 yyyy-MM-dd 形式的有效日期，没有保存。');
end;
create trigger trInitMoneyDateUpdate before update of fdate on tblInitMoney
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '期初往来的日期不是 yyyy-MM-dd 形式的有效日期，没有保存。');
end;
create trigger trPeriodDate before insert on tblPeriod
when date(new.fstartdate, '+0 days') is null or date(new.fstartdate, '+0 days') <> new.fstartdate
  or date(new.fenddate, '+0 days') is null or date(new.fenddate, '+0 days') <> new.fenddate begin
    select raise(abort, '会计期间的起止日期不是 yyyy-MM-dd 形式的有效日期，没有保存。');
end;
create trigger trPeriodDateUpdate before update of fstartdate, fenddate on tblPeriod
when date(new.fstartdate, '+0 days') is null or date(new.fstartdate, '+0 days') <> new.fstartdate
  or date(new.fenddate, '+0 days') is null or date(new.fenddate, '+0 days') <> new.fenddate begin
    select raise(abort, '会计期间的起止日期不是 yyyy-MM-dd 形式的有效日期，没有保存。');
end;
create trigger trBatchDate before insert on tblBatch
when new.fproddate is not null and new.fproddate <> ''
  and (date(new.fproddate, '+0 days') is null or date(new.fproddate, '+0 days') <> new.fproddate) begin
    select raise(abort, '批次的生产日期不是 yyyy-MM-dd 形式的有效日期，没有保存。');
end;
create trigger trBatchDateUpdate before update of fproddate on tblBatch
when new.fproddate is not null and new.fproddate <> ''
  and (date(new.fproddate, '+0 days') is null or date(new.fproddate, '+0 days') <> new.fproddate) begin
    select raise(abort, '批次的生产日期不是 yyyy-MM-dd 形式的有效日期，没有保存。');
end;
