-- A book as the release before schema versions made it (commit 21a6a9c): its SQLite file as
-- sqlite3's .dump writes it, schema and starting rows, user_version 0.
PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE tblItemclass (
    fitemclassid integer primary key,
    fnumber      text not null default '',
    fname        text not null,
    fItemType    integer not null default 0
);
INSERT INTO tblItemclass VALUES(1,'001','客户',0);
INSERT INTO tblItemclass VALUES(2,'002','供应商',0);
INSERT INTO tblItemclass VALUES(3,'003','物料',0);
INSERT INTO tblItemclass VALUES(4,'004','仓库',0);
INSERT INTO tblItemclass VALUES(5,'005','仓位',0);
INSERT INTO tblItemclass VALUES(6,'006','计量单位',0);
INSERT INTO tblItemclass VALUES(7,'007','批次',0);
INSERT INTO tblItemclass VALUES(9,'009','职员',0);
CREATE TABLE tblSubType (
    fitemid      integer primary key,
    fitemclassid integer not null,
    fnumber      text not null default '',
    fname        text not null
);
INSERT INTO tblSubType VALUES(1,30,'01','现销');
INSERT INTO tblSubType VALUES(2,30,'02','赊销');
INSERT INTO tblSubType VALUES(3,30,'03','分期收款');
INSERT INTO tblSubType VALUES(4,30,'04','委托代销');
INSERT INTO tblSubType VALUES(5,30,'05','直运销售');
CREATE TABLE tblMeasureUnit (
    fitemid  integer primary key,
    fnumber  text not null unique,
    fname    text not null,
    fgroupid integer not null default 0,
    fxs      real not null default 1 check (fxs > 0)
);
CREATE TABLE tblStock (
    fitemid integer primary key,
    fnumber text not null unique,
    fname   text not null
);
CREATE TABLE tblStockPlace (
    fitemid  integer primary key,
    fstockid integer not null references tblStock(fitemid),
    fnumber  text not null unique,
    fname    text not null
);
CREATE TABLE icitem (
    fitemid    integer primary key,
    fnumber    text not null unique,
    fname      text not null,
    fmodel     text not null default '',
    fUnitid    integer not null references tblMeasureUnit(fitemid),
    fUnitid1   integer references tblMeasureUnit(fitemid),
    fMinQty    real not null default 0,
    fMaxQty    real not null default 0,
    fislock    integer not null default 0,
    fbatchmanager integer not null default 0,
    fprice     real not null default 0,
    fsaleprice real not null default 0
);
CREATE TABLE tblBatch (
    fitemid  integer not null references icitem(fitemid),
    fbatchno text not null,
    fproddate text,
    primary key (fitemid, fbatchno)
);
CREATE TABLE tblCustomerGroup (
    fnumber       text primary key,
    fname         text not null,
    fparentnumber text,
    flevel        integer not null
);
CREATE TABLE tblCustomer (
    fitemid      integer primary key,
    fnumber      text not null unique,
    fname        text not null,
    fgroupnumber text references tblCustomerGroup(fnumber),
    fxyqx        integer not null default 0, -- credit term, days
    fxyed        real not null default 0,    -- credit limit
    fempid       integer
);
CREATE TABLE tblSupplier (
    fitemid integer primary key,
    fnumber text not null unique,
    fname   text not null,
    fxyqx   integer not null default 0,
    fxyed   real not null default 0
);
CREATE TABLE tblEmployee (
    fitemid integer primary key,
    fnumber text not null unique,
    fname   text not null
);
CREATE TABLE tblUser (
    fuserid integer primary key,
    fname   text not null
);
INSERT INTO tblUser VALUES(1,'系统管理员');
CREATE TABLE tblUserItemNumber (
    fuserid      integer not null,
    fitemclassid integer not null,
    fItemNumber1 text not null,
    fItemNumber2 text not null
);
CREATE TABLE tblPeriod (
    fyear      integer not null,
    fperiod    integer not null,
    fstartdate text not null,
    fenddate   text not null,
    primary key (fyear, fperiod)
);
CREATE TABLE tblInitStock (
    fitemid       integer not null references icitem(fitemid),
    fstockid      integer not null references tblStock(fitemid),
    fstockplaceid integer references tblStockPlace(fitemid),
    fbatchno      text not null default '',
    fqty          real not null,
    famount       real not null
);
CREATE TABLE tblStockBill (
    finterid    integer primary key,
    fbillno     text not null unique,
    fdate       text not null,
    ftrantype   integer not null check (ftrantype between 1 and 9),
    fstatus     integer not null default 0,
    fsupplierid integer,
    fcustomerid integer,
    fempid      integer,
    fnote       text not null default ''
);
CREATE TABLE tblStockBillEntry (
    finterid       integer not null references tblStockBill(finterid),
    fentryid       integer not null,
    fitemid        integer not null references icitem(fitemid),
    fstockid       integer not null references tblStock(fitemid),
    fstockplaceid  integer references tblStockPlace(fitemid),
    fstockid2      integer references tblStock(fitemid),
    fstockplaceid2 integer references tblStockPlace(fitemid),
    fbatchno       text not null default '',
    fUnitid        integer not null references tblMeasureUnit(fitemid),
    fqty           real not null,
    fbaseqty       real not null,
    fprice         real not null default 0,
    famount        real not null default 0,
    primary key (finterid, fentryid)
);
CREATE TABLE tblSaleBill (
    finterid     integer primary key,
    fbillno      text not null unique,
    fdate        text not null,
    fcustomerid  integer not null references tblCustomer(fitemid),
    fempid       integer references tblEmployee(fitemid),
    fstatus      integer not null default 0,
    fhookinterid integer not null default 0,
    fstyleid     integer not null default 0,
    fstockbillid integer references tblStockBill(finterid)
);
CREATE TABLE tblSaleBillEntry (
    finterid    integer not null references tblSaleBill(finterid),
    fentryid    integer not null,
    fitemid     integer not null references icitem(fitemid),
    fUnitid     integer not null references tblMeasureUnit(fitemid),
    fqty        real not null,
    fbaseqty    real not null,
    fprice      real not null,
    famount     real not null,     -- without tax
    ftaxrate    real not null default 13,
    famounttax  real not null,     -- with tax
    fcostamount real not null default 0,
    primary key (finterid, fentryid)
);
CREATE TABLE tblMoneyBill (
    finterid  integer primary key,
    fbillno   text not null unique,
    fdate     text not null,
    fcusttype integer not null check (fcusttype in (1, 2)),
    fcustid   integer not null,
    ftype     integer not null check (ftype in (1, 2)),
    famount   real not null,
    fsourceid integer
);
CREATE TABLE tblInitMoney (
    fcusttype integer not null check (fcusttype in (1, 2)),
    fcustid   integer not null,
    fdate     text not null,
    famount   real not null
);
CREATE TABLE tblMoneyAgeSetup (
    noid  integer primary key,
    fday1 integer not null,
    fday2 integer not null
);
INSERT INTO tblMoneyAgeSetup VALUES(1,0,30);
INSERT INTO tblMoneyAgeSetup VALUES(2,31,60);
INSERT INTO tblMoneyAgeSetup VALUES(3,61,90);
INSERT INTO tblMoneyAgeSetup VALUES(4,91,180);
CREATE TABLE tblFindInfoentry2 (
    fentryid     integer primary key,
    ftypeid      integer not null,
    fTitlename   text not null default '',
    fFieldName   text not null default '',
    fNumType     integer not null default 2,
    fItemclassid integer not null default 0,
    fNumberName  text not null default ''
);
INSERT INTO tblFindInfoentry2 VALUES(1,3000,'物料代码','fItemNumber',2,3,'');
INSERT INTO tblFindInfoentry2 VALUES(2,3000,'物料名称','fItemName',2,0,'');
INSERT INTO tblFindInfoentry2 VALUES(3,3000,'规格型号','fmodel',2,0,'');
INSERT INTO tblFindInfoentry2 VALUES(4,3000,'仓库代码','fStockNumber',2,4,'');
INSERT INTO tblFindInfoentry2 VALUES(5,3000,'仓库名称','fstockname',2,0,'');
INSERT INTO tblFindInfoentry2 VALUES(6,3000,'仓位代码','fStockPlaceNumber',2,5,'');
INSERT INTO tblFindInfoentry2 VALUES(7,3000,'批次号','fbatchno',2,7,'');
INSERT INTO tblFindInfoentry2 VALUES(8,3000,'数量（基本）','fqty3',1,0,'');
INSERT INTO tblFindInfoentry2 VALUES(9,3000,'数量（辅助）','fqty4',1,0,'');
INSERT INTO tblFindInfoentry2 VALUES(10,3000,'金额','famount',1,0,'');
CREATE TABLE t_GS_tableInfo (
    ftablename text not null,
    fwidth     integer not null,
    fsequence  integer not null,
    ftype      integer not null
);
CREATE TABLE t_GS_tableLayout (
    ftablename text not null,
    ftype      integer not null,
    fkeys      text not null,
    primary key (ftablename, ftype)
);
CREATE TABLE tblPrintInfo (
    ftypeid      integer not null,
    fleft        integer not null,
    fright       integer not null,
    ftop         integer not null,
    fBottom      integer not null,
    fOrientation integer not null default 0,
    fFitWidth    integer not null default 0
);
CREATE TABLE tblReportPrint (
    finterid    integer not null,
    fFileName   text,
    fReportName text,
    fcontent    blob
);
CREATE TABLE tblProject (
    finterid     integer not null,
    ftype        integer not null,
    fname        text not null,
    fitemclassid integer not null default 1,
    fisDefault   integer not null default 0
);
CREATE TABLE tblProjectEntry (
    finterid integer not null,
    ftype    integer not null,
    fline    integer not null,
    f1col text, f2col text, f3col text, f4col text,
    f5col text, f6col text, f7col text, f8col text
);
CREATE TABLE tblProjectOrder (
    finterid   integer not null,
    ftype      integer not null,
    fline      integer not null,
    ffieldname text not null,
    forder     integer not null default 0
);
CREATE TABLE tblMaxNum (
    ftablename text not null primary key collate nocase,
    fmaxnum    integer not null
);
CREATE TABLE t_GS_stockBalance (
    fdate         text not null,
    fitemid       integer not null,
    fstockid      integer not null,
    fstockplaceid integer,
    fbatchno      text not null default '',
    fqty          real not null,
    famount       real not null
);
CREATE TABLE t_GS_stockBalanceDirty (
    fdate text not null
);
INSERT INTO t_GS_stockBalanceDirty VALUES('-infinity');
CREATE TABLE t_GS_moneyBalance (
    fdate     text not null,
    fcusttype integer not null,
    fcustid   integer not null,
    famount   real not null,
    primary key (fdate, fcusttype, fcustid)
);
CREATE TABLE t_GS_moneyBalanceDirty (
    fdate text not null
);
INSERT INTO t_GS_moneyBalanceDirty VALUES('-infinity');
CREATE INDEX ixCustomerName on tblCustomer(fname);
CREATE INDEX ixPeriodDates on tblPeriod(fstartdate, fenddate);
CREATE INDEX ixStockBillDate on tblStockBill(fdate, ftrantype);
CREATE INDEX ixStockEntryItem on tblStockBillEntry(fitemid, fstockid, fstockplaceid, fbatchno, fbaseqty, famount);
CREATE INDEX ixSaleBillDate on tblSaleBill(fdate);
CREATE INDEX ixSaleBillCustomer on tblSaleBill(fcustomerid, fdate);
CREATE INDEX ixMoneyBillCust on tblMoneyBill(fcusttype, fcustid, fdate, ftype, famount, fsourceid);
CREATE INDEX ixMoneyBillDate on tblMoneyBill(fdate);
CREATE INDEX ixTableInfo on t_GS_tableInfo(ftablename, ftype, fsequence);
CREATE INDEX ixProjectEntry on tblProjectEntry(finterid, ftype, fline);
CREATE INDEX ixStockBalance on t_GS_stockBalance(fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount);
CREATE VIEW vStockMonthEnd as
select fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount from t_GS_stockBalance
where fdate < (select fdate from t_GS_stockBalanceDirty);
CREATE VIEW vMoneyMonthEnd as
select fdate, fcusttype, fcustid, famount from t_GS_moneyBalance
where fdate < (select fdate from t_GS_moneyBalanceDirty);
CREATE VIEW vStockMove as
select h.finterid, h.fbillno, h.fdate, h.ftrantype, h.fstatus, e.fentryid, e.fitemid,
       case when s.fside = 1 then e.fstockid else e.fstockid2 end as fstockid,
       case when s.fside = 1 then e.fstockplaceid else e.fstockplaceid2 end as fstockplaceid,
       e.fbatchno, e.fUnitid, e.fqty, e.fbaseqty, e.fprice, e.famount,
       case when s.fside = 2 or h.ftrantype in (1, 2, 6, 7) then 1 else -1 end as fdir
from tblStockBill h
join tblStockBillEntry e on e.finterid = h.finterid
join (select 1 as fside union all select 2) s on s.fside = 1 or h.ftrantype = 9;
CREATE VIEW vStockFlow as
select fdate, ftrantype, fitemid, fstockid, fstockplaceid, fbatchno, fbaseqty, famount, fdir from vStockMove
union all
select '0001-01-01', 0, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount, 1 from tblInitStock;
CREATE VIEW vGoodsInOutDetail as
with lines as not materialized (
    select h.finterid, h.fdate, h.fbillno, h.ftrantype, h.fstatus, e.fentryid,
           i.fnumber as fitemidNumber, i.fname as fitemidName, i.fmodel,
           coalesce(s1.fname, '（已删除的仓库 ' || e.fstockid || '）') as fstockName1,
           case when e.fstockid2 is not null then coalesce(s2.fname, '（已删除的仓库 ' || e.fstockid2 || '）') end
               as fstockName2,
           coalesce(s1.fnumber, '') as fstockNumber1,
           case when e.fstockid2 is not null then coalesce(s2.fnumber, '') end as fstockNumber2,
           u.fname as funitname, e.fqty, e.fbaseqty, e.fprice, e.famount, e.fbatchno
    from tblStockBill h
    join tblStockBillEntry e on e.finterid = h.finterid
    join icitem i on i.fitemid = e.fitemid
    left join tblStock s1 on s1.fitemid = e.fstockid
    left join tblStock s2 on s2.fitemid = e.fstockid2
    join tblMeasureUnit u on u.fitemid = e.fUnitid
)
select finterid, fdate, fbillno, ftrantype, fstatus, fentryid, fitemidNumber, fitemidName, fmodel,
       fstockName1, fstockName2, fstockNumber1 as fstockNumber, case when ftrantype = 9 then -1 else 0 end as fside,
       funitname, fqty, fbaseqty, fprice, famount, fbatchno
from lines
union all
select finterid, fdate, fbillno, ftrantype, fstatus, fentryid, fitemidNumber, fitemidName, fmodel,
       fstockName1, fstockName2, fstockNumber2, 1, funitname, fqty, fbaseqty, fprice, famount, fbatchno
from lines where ftrantype = 9;
CREATE VIEW vStockNow as
with cut as (
    select coalesce(max(fdate), '-infinity') as fdate from vStockMonthEnd
)
select fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount
from t_GS_stockBalance where fdate = (select fdate from cut)
union all
select fitemid, fstockid, fstockplaceid, fbatchno, fdir * fbaseqty, fdir * famount
from vStockMove where fdate > (select fdate from cut)
union all
select fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount
from tblInitStock where (select fdate from cut) = '-infinity';
CREATE VIEW vGoodsSum as
with cuts as (
    select p.fyear, p.fperiod, p.fstartdate,
           coalesce((select max(b.fdate) from t_GS_stockBalance b
                     where b.fdate < (select case when p.fstartdate < m.fdate then p.fstartdate else m.fdate end
                                      from t_GS_stockBalanceDirty m)),
                    '-infinity') as fcut
    from tblPeriod p
)
select m.fitemid, m.fUnitid, m.fstockid as fstockid1, case when m.fdir = 1 then 2 else 3 end as ftype,
       p.fyear, p.fperiod, m.fqty, m.famount
from vStockMove m join tblPeriod p on m.fdate between p.fstartdate and p.fenddate
union all
select b.fitemid, i.fUnitid, b.fstockid, 1, c.fyear, c.fperiod, b.fqty, b.famount
from cuts c join t_GS_stockBalance b on b.fdate = c.fcut join icitem i on i.fitemid = b.fitemid
union all
select m.fitemid, i.fUnitid, m.fstockid, 1, c.fyear, c.fperiod, m.fdir * m.fbaseqty, m.fdir * m.famount
from cuts c join vStockMove m on m.fdate > c.fcut and m.fdate < c.fstartdate join icitem i on i.fitemid = m.fitemid
union all
select o.fitemid, i.fUnitid, o.fstockid, 1, c.fyear, c.fperiod, o.fqty, o.famount
from cuts c join tblInitStock o on c.fcut = '-infinity' join icitem i on i.fitemid = o.fitemid;
CREATE VIEW vGNotice as
with onhand as (
    select fitemid, sum(fqty) as fqty from vStockNow group by fitemid
)
select i.fitemid, i.fnumber as fItemNumber, i.fname as fItemName, i.fmodel,
       i.fMinQty as fminQty, i.fMaxQty, round(coalesce(s.fqty, 0), 6) as fQty,
       u.fname as fDefaultUnitName
from icitem i
join tblMeasureUnit u on u.fitemid = i.fUnitid
left join onhand s on s.fitemid = i.fitemid;
CREATE VIEW vGNotice1 as
with onhand as (
    select fitemid, fbatchno, sum(fqty) as fqty from vStockNow group by fitemid, fbatchno
),
held as (
    select * from onhand where round(fqty, 6) <> 0
)
select i.fitemid, i.fnumber as fItemNumber, i.fname as fItemName, i.fmodel, coalesce(s.fbatchno, '') as fbatchno,
       i.fMinQty as fminQty, i.fMaxQty, round(coalesce(s.fqty, 0), 6) as fQty,
       u.fname as fDefaultUnitName
from icitem i
join tblMeasureUnit u on u.fitemid = i.fUnitid
left join held s on s.fitemid = i.fitemid;
CREATE VIEW vSaleSum as
select a.finterid, a.fdate, a.fstatus, c.fnumber as fcustomerNumber, c.fname as fcustomerName,
       d.fnumber as fItemNumber, d.fname as fItemName, d.fmodel, u.fname as fUnitName,
       e.fbaseqty as fqty1, e.famount, e.fcostamount as fInAmount
from tblSaleBill a
join tblSaleBillEntry e on e.finterid = a.finterid
join tblCustomer c on c.fitemid = a.fcustomerid
join icitem d on d.fitemid = e.fitemid
join tblMeasureUnit u on u.fitemid = d.fUnitid;
CREATE TRIGGER trStockBillDate before insert on tblStockBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '库存单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;
CREATE TRIGGER trStockBillDateUpdate before update of fdate on tblStockBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '库存单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;
CREATE TRIGGER trStockBillInsert after insert on tblStockBill begin
    update t_GS_stockBalanceDirty set fdate = min(fdate, new.fdate);
end;
CREATE TRIGGER trStockBillUpdate after update of fdate, ftrantype, finterid on tblStockBill begin
    update t_GS_stockBalanceDirty set fdate = min(fdate, old.fdate, new.fdate);
end;
CREATE TRIGGER trStockBillDelete after delete on tblStockBill begin
    update t_GS_stockBalanceDirty set fdate = min(fdate, old.fdate);
end;
CREATE TRIGGER trStockBillReplace before insert on tblStockBill
when exists (select 1 from tblStockBill where finterid = new.finterid or fbillno = new.fbillno) begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, (select min(fdate) from tblStockBill where finterid = new.finterid or fbillno = new.fbillno));
end;
CREATE TRIGGER trStockBillUpdateReplace before update of finterid, fbillno on tblStockBill
when exists (select 1 from tblStockBill
             where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid) begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, (select min(fdate) from tblStockBill
                            where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid));
end;
CREATE TRIGGER trStockEntryInsert after insert on tblStockBillEntry begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, coalesce((select fdate from tblStockBill where finterid = new.finterid), '-infinity'));
end;
CREATE TRIGGER trStockEntryUpdate
after update of finterid, fitemid, fstockid, fstockplaceid, fstockid2, fstockplaceid2, fbatchno, fbaseqty, famount
on tblStockBillEntry begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, coalesce((select fdate from tblStockBill where finterid = old.finterid), '-infinity'),
                    coalesce((select fdate from tblStockBill where finterid = new.finterid), '-infinity'));
end;
CREATE TRIGGER trStockEntryDelete after delete on tblStockBillEntry begin
    update t_GS_stockBalanceDirty
    set fdate = min(fdate, coalesce((select fdate from tblStockBill where finterid = old.finterid), '-infinity'));
end;
CREATE TRIGGER trInitStockInsert after insert on tblInitStock begin
    update t_GS_stockBalanceDirty set fdate = '-infinity';
end;
CREATE TRIGGER trInitStockUpdate after update on tblInitStock begin
    update t_GS_stockBalanceDirty set fdate = '-infinity';
end;
CREATE TRIGGER trInitStockDelete after delete on tblInitStock begin
    update t_GS_stockBalanceDirty set fdate = '-infinity';
end;
CREATE TRIGGER trMoneyBillInsert after insert on tblMoneyBill begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, new.fdate);
end;
CREATE TRIGGER trMoneyBillUpdate after update of fdate, fcusttype, fcustid, ftype, famount on tblMoneyBill begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, old.fdate, new.fdate);
end;
CREATE TRIGGER trMoneyBillDelete after delete on tblMoneyBill begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, old.fdate);
end;
CREATE TRIGGER trMoneyBillDate before insert on tblMoneyBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '往来单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;
CREATE TRIGGER trMoneyBillDateUpdate before update of fdate on tblMoneyBill
when date(new.fdate, '+0 days') is null or date(new.fdate, '+0 days') <> new.fdate begin
    select raise(abort, '往来单据的日期不是 yyyy-MM-dd 形式的有效日期，单据没有保存。');
end;
CREATE TRIGGER trMoneyBillReplace before insert on tblMoneyBill
when exists (select 1 from tblMoneyBill where finterid = new.finterid or fbillno = new.fbillno) begin
    update t_GS_moneyBalanceDirty
    set fdate = min(fdate, (select min(fdate) from tblMoneyBill where finterid = new.finterid or fbillno = new.fbillno));
end;
CREATE TRIGGER trMoneyBillUpdateReplace before update of finterid, fbillno on tblMoneyBill
when exists (select 1 from tblMoneyBill
             where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid) begin
    update t_GS_moneyBalanceDirty
    set fdate = min(fdate, (select min(fdate) from tblMoneyBill
                            where (finterid = new.finterid or fbillno = new.fbillno) and finterid <> old.finterid));
end;
CREATE TRIGGER trInitMoneyInsert after insert on tblInitMoney begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, new.fdate);
end;
CREATE TRIGGER trInitMoneyUpdate after update on tblInitMoney begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, old.fdate, new.fdate);
end;
CREATE TRIGGER trInitMoneyDelete after delete on tblInitMoney begin
    update t_GS_moneyBalanceDirty set fdate = min(fdate, old.fdate);
end;
COMMIT;
