-- TallowStock host database. Object names follow the host's mixed-case
-- style; both backends resolve names without regard to case. On SQLite dates
-- are ISO text (yyyy-MM-dd) and quantities and amounts REAL; the PostgreSQL
-- schema is made from this file with the server's types (date, numeric,
-- bytea; see src/session/schema.cpp).

-- Classes of basic information the picker serves (1 customer, 2 supplier,
-- 3 item, 4 warehouse, 5 bin, 6 unit, 7 batch, 9 employee). fItemType picks
-- the picker component: 0 the basic-information picker.
create table tblItemclass (
    fitemclassid integer primary key,
    fnumber      text not null default '',
    fname        text not null,
    fItemType    integer not null default 0
);

-- Coded lists of the host; fitemclassid 30 holds the sales methods.
create table tblSubType (
    fitemid      integer primary key,
    fitemclassid integer not null,
    fnumber      text not null default '',
    fname        text not null
);

-- Units of measure. Within a group, fxs is how many of this unit make one
-- reference unit, so a quantity q in unit d is q * g.fxs / d.fxs in unit g.
create table tblMeasureUnit (
    fitemid  integer primary key,
    fnumber  text not null unique,
    fname    text not null,
    fgroupid integer not null default 0,
    fxs      real not null default 1 check (fxs > 0)
);

create table tblStock (
    fitemid integer primary key,
    fnumber text not null unique,
    fname   text not null
);

create table tblStockPlace (
    fitemid  integer primary key,
    fstockid integer not null references tblStock(fitemid),
    fnumber  text not null unique,
    fname    text not null
);

-- Items. fUnitid is the base unit, fUnitid1 the auxiliary unit; fMinQty and
-- fMaxQty the stock levels; fislock 1 marks a disabled item; fprice the
-- standard cost, fsaleprice the list price.
create table icitem (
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

create table tblBatch (
    fitemid  integer not null references icitem(fitemid),
    fbatchno text not null,
    fproddate text,
    primary key (fitemid, fbatchno)
);

-- Customer groups form a tree by code: 01, 01.02, ...; flevel 1 is the top.
create table tblCustomerGroup (
    fnumber       text primary key,
    fname         text not null,
    fparentnumber text,
    flevel        integer not null
);

create table tblCustomer (
    fitemid      integer primary key,
    fnumber      text not null unique,
    fname        text not null,
    fgroupnumber text references tblCustomerGroup(fnumber),
    fxyqx        integer not null default 0, -- credit term, days
    fxyed        real not null default 0,    -- credit limit
    fempid       integer
);
-- The gross profit by customer groups the year's sales lines by the customer's name: read in the
-- names' order, the lines come grouped, where SQLite would otherwise sort them all.
create index ixCustomerName on tblCustomer(fname);

create table tblSupplier (
    fitemid integer primary key,
    fnumber text not null unique,
    fname   text not null,
    fxyqx   integer not null default 0,
    fxyed   real not null default 0
);

create table tblEmployee (
    fitemid integer primary key,
    fnumber text not null unique,
    fname   text not null
);

create table tblUser (
    fuserid integer primary key,
    fname   text not null
);

-- Item-number ranges a user may see; a user without rows sees every item.
create table tblUserItemNumber (
    fuserid      integer not null,
    fitemclassid integer not null,
    fItemNumber1 text not null,
    fItemNumber2 text not null
);

-- Accounting periods; every stock and money figure of a period uses these dates.
create table tblPeriod (
    fyear      integer not null,
    fperiod    integer not null,
    fstartdate text not null,
    fenddate   text not null,
    primary key (fyear, fperiod)
);
create index ixPeriodDates on tblPeriod(fstartdate, fenddate);

-- Opening stock when the books were started, per warehouse, bin and batch, in the base unit.
create table tblInitStock (
    fitemid       integer not null references icitem(fitemid),
    fstockid      integer not null references tblStock(fitemid),
    fstockplaceid integer references tblStockPlace(fitemid),
    fbatchno      text not null default '',
    fqty          real not null,
    famount       real not null
);

-- Stock bills: ftrantype 1 purchase receipt, 2 finished-goods receipt,
-- 3 production issue, 4 sales issue, 5 count loss, 6 count gain, 7 other
-- receipt, 8 other issue, 9 transfer. fstatus 1 = audited.
create table tblStockBill (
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
create index ixStockBillDate on tblStockBill(fdate, ftrantype);

-- Lines: fstockid is the warehouse (for a transfer the sending one, with
-- fstockid2 receiving); fqty in the line unit fUnitid, fbaseqty in the item's base unit.
create table tblStockBillEntry (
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
create index ixStockEntryItem on tblStockBillEntry(fitemid, fstockid, fstockplaceid, fbatchno, fbaseqty, famount);

-- Sales bills: fstatus 1 = audited; fhookinterid the invoice the bill is
-- reconciled with (0 or null: not yet); fstyleid the sales method (tblSubType, class 30).
create table tblSaleBill (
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
create index ixSaleBillDate on tblSaleBill(fdate);
create index ixSaleBillCustomer on tblSaleBill(fcustomerid, fdate);

create table tblSaleBillEntry (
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

-- Receivable and payable documents: fcusttype 1 customer, 2 supplier;
-- ftype 1 invoice (raises the balance), 2 receipt or payment (lowers it).
create table tblMoneyBill (
    finterid  integer primary key,
    fbillno   text not null unique,
    fdate     text not null,
    fcusttype integer not null check (fcusttype in (1, 2)),
    fcustid   integer not null,
    ftype     integer not null check (ftype in (1, 2)),
    famount   real not null,
    fsourceid integer
);
-- Covering the money reports, which read every document of a party up to a date.
create index ixMoneyBillCust on tblMoneyBill(fcusttype, fcustid, fdate, ftype, famount, fsourceid);
-- The first and the last document's date, which the month-end money balances look up on every statement.
create index ixMoneyBillDate on tblMoneyBill(fdate);
-- The invoices of a delivery or receipt: the aging finds those that bill a recent one.
create index ixMoneyBillSource on tblMoneyBill(fsourceid);

-- Opening receivables and payables when the books were started, dated by their origin.
create table tblInitMoney (
    fcusttype integer not null check (fcusttype in (1, 2)),
    fcustid   integer not null,
    fdate     text not null,
    famount   real not null
);

-- Age buckets of the aging reports, in days.
create table tblMoneyAgeSetup (
    noid  integer primary key,
    fday1 integer not null,
    fday2 integer not null
);

-- Fields offered by the condition grid, per condition set (ftypeid).
create table tblFindInfoentry2 (
    fentryid     integer primary key,
    ftypeid      integer not null,
    fTitlename   text not null default '',
    fFieldName   text not null default '',
    fNumType     integer not null default 2,
    fItemclassid integer not null default 0,
    fNumberName  text not null default ''
);

-- What the reporting component writes.
create table t_GS_tableInfo (
    ftablename text not null,
    fwidth     integer not null,
    fsequence  integer not null,
    ftype      integer not null
);
create index ixTableInfo on t_GS_tableInfo(ftablename, ftype, fsequence);
-- The column keys the stored widths were stored for, one per line in fsequence order: a layout
-- that gained or lost a column since applies the widths of the columns still there.
create table t_GS_tableLayout (
    ftablename text not null,
    ftype      integer not null,
    fkeys      text not null,
    primary key (ftablename, ftype)
);

-- fFitWidth 1: 缩放到页宽. It came later: a book made before gets it on the first store that fits.
create table tblPrintInfo (
    ftypeid      integer not null,
    fleft        integer not null,
    fright       integer not null,
    ftop         integer not null,
    fBottom      integer not null,
    fOrientation integer not null default 0,
    fFitWidth    integer not null default 0
);

create table tblReportPrint (
    finterid    integer not null,
    fFileName   text,
    fReportName text,
    fcontent    blob
);

create table tblProject (
    finterid     integer not null,
    ftype        integer not null,
    fname        text not null,
    fitemclassid integer not null default 1,
    fisDefault   integer not null default 0
);

create table tblProjectEntry (
    finterid integer not null,
    ftype    integer not null,
    fline    integer not null,
    f1col text, f2col text, f3col text, f4col text,
    f5col text, f6col text, f7col text, f8col text
);
create index ixProjectEntry on tblProjectEntry(finterid, ftype, fline);

create table tblProjectOrder (
    finterid   integer not null,
    ftype      integer not null,
    fline      integer not null,
    ffieldname text not null,
    forder     integer not null default 0
);

-- Id counters; names compare without regard to case ('tblproject' = 'tblProject').
create table tblMaxNum (
    ftablename text not null primary key collate nocase,
    fmaxnum    integer not null
);

-- The report server's users (tallow-report user): the name they log in with, the user id their runs
-- take (tblUserItemNumber applies as in the window) and their password's Argon2id hash.
create table t_GS_webUser (
    fname   text not null primary key,
    fuserid text not null,
    fhash   text not null
);
