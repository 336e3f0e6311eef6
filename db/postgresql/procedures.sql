-- The stored procedures, PostgreSQL form: each opens a cursor on its query and
-- returns the cursor's name; the caller fetches the rows from it. The
-- caller's condition text (strSql) is appended to the query as the SQLite
-- forms splice it, so both backends give the same rows (see db/README.md).
-- Every such function plans its cursor for all of its rows (cursor_tuple_fraction = 1):
-- the caller always reads to the end, and a plan for fast first rows chose a nested
-- loop over a misestimated aggregate (stock on hand: half a minute instead of two seconds).

-- Rows the seed inserted with explicit ids: new catalogue rows continue after them.
select setval(pg_get_serial_sequence('tblfindinfoentry2', 'fentryid'), 1000);

create function sp_GS_timeStock(strSql text, intType bigint) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
declare c refcursor;
begin
    -- The condition applies to each batch's stock before the batches are summed (see the SQLite form).
    open c for execute
    'with batches as (
        select fstockid, fitemid, fstockplaceid, fbatchno, sum(fqty) as fqty, sum(famount) as famount
        from vStockNow
        group by fstockid, fitemid, fstockplaceid, fbatchno
    ),
    held as (
        select coalesce(c.fname, ''（已删除的仓库 '' || g.fstockid || ''）'') as fstockname, coalesce(c.fnumber, '''') as fStockNumber,
               b.fnumber as fItemNumber, b.fname as fItemName, b.fmodel,
               coalesce(sp.fname, '''') as fStockPlaceName, coalesce(sp.fnumber, '''') as fStockPlaceNumber,
               g.fbatchno,
               round(g.fqty, 6) as fqty3,
               u.fname as fDefaultUnitName,
               round(g.fqty * u1.fxs / u.fxs, 6) as fqty4,
               u1.fname as fDefaultUnitName1,
               round(g.famount, 2) as famount,
               g.fstockid, g.fitemid, g.fstockplaceid, g.fqty as fexactqty, g.famount as fexactamount
        from batches as g
        join icitem b on b.fitemid = g.fitemid
        left join tblStock c on c.fitemid = g.fstockid
        left join tblStockPlace sp on sp.fitemid = g.fstockplaceid
        join tblMeasureUnit u on u.fitemid = b.fUnitid
        join tblMeasureUnit u1 on u1.fitemid = coalesce(b.fUnitid1, b.fUnitid)
        where round(g.fqty, 6) <> 0 or round(g.famount, 2) <> 0
    ),
    kept as (
        select fstockid, fitemid, fstockplaceid, fbatchno, fexactqty, fexactamount, row_number() over () as fseq
        from (select * from held as t where 1=1 ' || coalesce(strSql, '') || ' limit all) as s
    ),
    summed as (
        select fstockid, fitemid, fstockplaceid, case when $1 = 1 then fbatchno else '''' end as fbatchno,
               sum(fexactqty) as fqty, sum(fexactamount) as famount, min(fseq) as fseq
        from kept
        group by fstockid, fitemid, fstockplaceid, case when $1 = 1 then fbatchno else '''' end
        having round(sum(fexactqty), 6) <> 0 or round(sum(fexactamount), 2) <> 0
    )
    select coalesce(c.fname, ''（已删除的仓库 '' || g.fstockid || ''）'') as fstockname, coalesce(c.fnumber, '''') as fStockNumber,
           b.fnumber as fItemNumber, b.fname as fItemName, b.fmodel,
           coalesce(sp.fname, '''') as fStockPlaceName, coalesce(sp.fnumber, '''') as fStockPlaceNumber,
           g.fbatchno,
           round(g.fqty, 6) as fqty3,
           u.fname as fDefaultUnitName,
           round(g.fqty * u1.fxs / u.fxs, 6) as fqty4,
           u1.fname as fDefaultUnitName1,
           round(g.famount, 2) as famount
    from summed as g
    join icitem b on b.fitemid = g.fitemid
    left join tblStock c on c.fitemid = g.fstockid
    left join tblStockPlace sp on sp.fitemid = g.fstockplaceid
    join tblMeasureUnit u on u.fitemid = b.fUnitid
    join tblMeasureUnit u1 on u1.fitemid = coalesce(b.fUnitid1, b.fUnitid)
    order by g.fseq' using intType;
    return c;
end $$;

-- The last month end before a day whose balances count (see t_GS_stockBalance),
-- or -infinity when none does.
create function tallow_stock_cut(before date) returns date language sql stable as $$
    select coalesce(max(fdate), '-infinity') from vStockMonthEnd where fdate < before
$$;

-- The stock flow split into counted receipts and issues (see the SQLite form),
-- from the balances of the month end fromCut up to upTo.
create function tallow_counted_flow(inStr text, outStr text, intType2 bigint, fromCut date, upTo date)
returns table (fitemid integer, fstockid integer, fdate date, fnet numeric, fin numeric, fout numeric)
language sql stable as $$
    select m.fitemid, m.fstockid, m.fdate, m.fdir * m.fbaseqty,
           case when m.ftrantype = 0 then m.fbaseqty
                when m.ftrantype = 9 then case when intType2 = 1 and m.fdir = 1 then m.fbaseqty else 0 end
                when strpos(inStr, ',' || m.ftrantype || ',') > 0 then m.fbaseqty
                else 0 end,
           case when m.ftrantype = 0 then 0
                when m.ftrantype = 9 then case when intType2 = 1 and m.fdir = -1 then m.fbaseqty else 0 end
                when strpos(outStr, ',' || m.ftrantype || ',') > 0 then m.fbaseqty
                else 0 end
    from vStockFlow m
    where m.fdate > fromCut and m.fdate <= upTo
    union all
    select b.fitemid, b.fstockid, b.fdate, b.fqty, 0, 0 from t_GS_stockBalance b where b.fdate = fromCut
$$;

-- Receipts, issues and balances of [fstart, fend], rows labelled with label.
create function tallow_in_out(label text, labelValue text, fstart date, fend date, inStr text, outStr text,
                              intType1 bigint, intType2 bigint, strSql text) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
declare c refcursor;
begin
    open c for execute
    'with sums as (
        select b.fitemid, case when $5 = 1 then f.fstockid else 0 end as fstockid,
               max(coalesce(c.fname, ''（已删除的仓库 '' || f.fstockid || ''）'')) as fStockname,
               sum(case when f.fdate < $2 then f.fnet else 0 end) as fqty1,
               sum(case when f.fdate >= $2 then f.fin else 0 end) as fqty2,
               sum(case when f.fdate >= $2 then f.fout else 0 end) as fqty3,
               sum(f.fnet) as fqty4
        from tallow_counted_flow($6, $7, $8, $4, $3) f
        join icitem b on b.fitemid = f.fitemid
        left join tblStock c on c.fitemid = f.fstockid
        where 1=1 ' || coalesce(strSql, '') || '
        group by b.fitemid, case when $5 = 1 then f.fstockid else 0 end
    )
    select $1 as ' || label || ', case when $5 = 1 then s.fStockname end as fStockname,
           b.fnumber as fItemNumber, b.fname as fitemName, b.fmodel,
           round(s.fqty1, 6) as fqty1, round(s.fqty2, 6) as fqty2, round(s.fqty3, 6) as fqty3,
           round(s.fqty4, 6) as fqty4,
           u.fname as fMeasureUnitName, b.fMinQty, b.fMaxQty, b.fislock,
           case when $5 = 1 then c.fnumber end as fStockNumber
    from sums s
    join icitem b on b.fitemid = s.fitemid
    join tblMeasureUnit u on u.fitemid = b.fUnitid
    left join tblStock c on c.fitemid = s.fstockid
    order by c.fnumber nulls first, b.fnumber'
    using labelValue, fstart, fend, tallow_stock_cut(fstart), intType1, inStr, outStr, intType2;
    return c;
end $$;

create function sp_GS_sumInOutReport(fdate date, inStr text, outStr text, intType1 bigint, intType2 bigint, strSql text)
returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
declare
    fstart date;
    fend date;
    label text;
begin
    select fstartdate, fenddate, fyear || '.' || lpad(fperiod::text, 2, '0') into fstart, fend, label
    from tblPeriod where fstartdate <= fdate and fenddate >= fdate;
    if not found then
        fstart := date_trunc('month', fdate)::date;
        fend := (date_trunc('month', fdate) + interval '1 month - 1 day')::date;
        label := to_char(fdate, 'YYYY.MM');
    end if;
    return tallow_in_out('fqj', label, fstart, fend, inStr, outStr, intType1, intType2, strSql);
end $$;

create function sp_GS_DailyInOutReport(fdate date, inStr text, outStr text, intType1 bigint, intType2 bigint, strSql text)
returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
begin
    return tallow_in_out('fdate', to_char(fdate, 'YYYY-MM-DD'), fdate, fdate, inStr, outStr, intType1, intType2, strSql);
end $$;

create function sp_GS_saleDetailByCustomer(strSql text) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
declare c refcursor;
begin
    open c for execute
    'with recursive lines as (
        select a.finterid, a.fdate, a.fbillno, c.fnumber as fcustomerNumber, c.fname as fcustomername,
               c.fgroupnumber, f.fname as fempername, d.fnumber as fitemNumber, d.fname as fitemname,
               d.fmodel, e.fentryid, e.fbaseqty as fqty, u.fname as funitname, e.famounttax
        from tblSaleBill a
        join tblSaleBillEntry e on e.finterid = a.finterid
        join tblCustomer c on c.fitemid = a.fcustomerid
        join icitem d on d.fitemid = e.fitemid
        join tblMeasureUnit u on u.fitemid = d.fUnitid
        left join tblEmployee f on f.fitemid = a.fempid
        where 1=1 ' || coalesce(strSql, '') || '
    ),
    paths(fnumber, fpath, fdepth) as (
        select fnumber, fnumber::text, 1 from tblCustomerGroup where fparentnumber is null or fparentnumber = ''''
        union all
        select g.fnumber, p.fpath || chr(1) || g.fnumber, p.fdepth + 1
        from tblCustomerGroup g join paths p on g.fparentnumber = p.fnumber
        where p.fdepth < 64
    ),
    chain(fleaf, fnumber) as (
        select fnumber, fnumber from tblCustomerGroup
        union all
        select ch.fleaf, g.fparentnumber
        from chain ch join tblCustomerGroup g on g.fnumber = ch.fnumber
        where g.fparentnumber is not null and g.fparentnumber <> ''''
    )
    select * from (
        select finterid, 1000 as flevel, fcustomerNumber, fdate, fcustomername, fempername, fitemNumber,
               fitemname, fmodel, fbillno, fqty, funitname, famounttax, fentryid,
               coalesce(p.fpath, '''') || chr(1) || chr(1) || fcustomerNumber as fsortkey
        from lines l left join paths p on p.fnumber = l.fgroupnumber
        union all
        select null, g.flevel, g.fnumber || ''~~'', null, g.fname, null, null, null, null, null,
               round(sum(l.fqty), 6), null, round(sum(l.famounttax), 2), null, max(p.fpath) || chr(2)
        from lines l
        join chain ch on ch.fleaf = l.fgroupnumber
        join tblCustomerGroup g on g.fnumber = ch.fnumber
        join paths p on p.fnumber = g.fnumber
        group by g.fnumber, g.flevel, g.fname
    ) as r
    order by fsortkey collate "C", fdate, fbillno, fentryid';
    return c;
end $$;

create function sp_GS_saleSumByCustomer(strSql text) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
declare c refcursor;
begin
    open c for execute
    'select c.fnumber as fcustomerNumber, c.fname as fcustomername, d.fnumber as fitemNumber,
            d.fname as fitemname, d.fmodel, round(sum(e.fbaseqty), 6) as fqty, u.fname as funitname,
            round(sum(e.famounttax), 2) as famounttax
     from tblSaleBill a
     join tblSaleBillEntry e on e.finterid = a.finterid
     join tblCustomer c on c.fitemid = a.fcustomerid
     join icitem d on d.fitemid = e.fitemid
     join tblMeasureUnit u on u.fitemid = d.fUnitid
     left join tblEmployee f on f.fitemid = a.fempid
     where 1=1 ' || coalesce(strSql, '') || '
     group by c.fitemid, d.fitemid, u.fitemid
     order by c.fnumber, d.fnumber';
    return c;
end $$;

-- Statement of account up to the cut-off date; party is tblCustomer or tblSupplier.
-- The documents before the period are read from the last month end before it
-- that counts (t_GS_moneyBalance) on.
create function tallow_money_report(party text, custtype int, fdate date, strSql text) returns refcursor
language plpgsql set cursor_tuple_fraction = 1 as $$
declare
    c refcursor;
    fstart date;
    cut date;
begin
    select fstartdate into fstart from tblPeriod where fstartdate <= fdate and fenddate >= fdate;
    if not found then
        fstart := date_trunc('month', fdate)::date;
    end if;
    select coalesce(max(b.fdate), '-infinity') into cut from vMoneyMonthEnd b where b.fdate < fstart;
    open c for execute
    'with docs as (
        select fcustid, fdate, famount as finv, 0 as fpay
        from t_GS_moneyBalance where fcusttype = $1 and fdate = $4
        union all
        select fcustid, fdate,
               case when ftype = 1 then famount else 0 end as finv,
               case when ftype = 2 then famount else 0 end as fpay
        from tblMoneyBill where fcusttype = $1 and fdate > $4 and fdate <= $2
        union all
        select fcustid, fdate, famount, 0 from tblInitMoney where fcusttype = $1 and fdate > $4 and fdate <= $2
    ),
    sums as (
        select b.fitemid as fcustid, b.fnumber, b.fname as fCustIdName,
               round(sum(case when d.fdate < $3 then d.finv - d.fpay else 0 end), 2) as famount1,
               round(sum(case when d.fdate >= $3 then d.finv else 0 end), 2) as famount2,
               round(sum(case when d.fdate >= $3 then d.fpay else 0 end), 2) as famount3
        from docs d join ' || party || ' b on b.fitemid = d.fcustid
        where 1=1 ' || coalesce(strSql, '') || '
        group by b.fitemid, b.fnumber, b.fname
    )
    select fcustid, fCustIdName, famount1, famount2, famount3,
           round(famount1 + famount2 - famount3, 2) as famount4
    from sums
    order by fnumber' using custtype, fdate, fstart, cut;
    return c;
end $$;

create function sp_GS_MoneyReport1(fdate date, strSql text) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
begin
    return tallow_money_report('tblCustomer', 1, fdate, strSql);
end $$;

create function sp_GS_MoneyReportA1(fdate date, strSql text) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
begin
    return tallow_money_report('tblSupplier', 2, fdate, strSql);
end $$;

-- Aging of the open balance at the cut-off date into the buckets of tblMoneyAgeSetup (f2, f3, ...);
-- a credit beyond every invoice is aged by its payments' dates as a negative amount (see the SQLite form).
create function tallow_money_age(party text, source text, custtype int, fdate date, strSql text) returns refcursor
language plpgsql set cursor_tuple_fraction = 1 as $$
declare
    c refcursor;
    b record;
    n int := 2;
    sums text := '';
    cols text := '';
begin
    for b in select fday1, fday2 from tblMoneyAgeSetup order by noid loop
        -- The first bucket takes what is younger than its end, an amount not yet due too.
        sums := sums || format(', round(sum(case when %s then fopen else 0 end), 2) as f%s',
                               case when n = 2 then format('fage <= %s', b.fday2)
                                    else format('fage between %s and %s', b.fday1, b.fday2) end, n);
        cols := cols || format(', coalesce(ag.f%s, 0) as f%s', n, n);
        n := n + 1;
    end loop;
    if n = 2 then
        sums := ', 0 as fnone';
    end if;
    open c for execute
    'with raw as (
        select m.fcustid, m.ftype, m.famount, m.fdate, src.fdate as fsourcedate, m.finterid as fseq
        from tblMoneyBill m left join ' || source || ' src on src.finterid = m.fsourceid
        where m.fcusttype = $1 and m.fdate <= $2
        union all
        select fcustid, 1, famount, fdate, null, 0 from tblInitMoney where fcusttype = $1 and fdate <= $2
    ),
    docs as (
        select fcustid, case when (ftype = 1) = (famount >= 0) then 1 else 2 end as ftype,
               case when ftype = 1 and famount >= 0 then coalesce(fsourcedate, fdate) else fdate end as fdate,
               abs(famount) as famount, fseq
        from raw
    ),
    paid as (
        select fcustid, sum(famount) as fpaid from docs where ftype = 2 group by fcustid
    ),
    invoices as (
        select fcustid, fdate, famount,
               sum(famount) over (partition by fcustid order by fdate, fseq rows unbounded preceding) as fcumulative
        from docs where ftype = 1
    ),
    invoiced as (
        select fcustid, sum(famount) as finvoiced from docs where ftype = 1 group by fcustid
    ),
    payments as (
        select fcustid, fdate, famount,
               sum(famount) over (partition by fcustid order by fdate, fseq rows unbounded preceding) as fcumulative
        from docs where ftype = 2
    ),
    openitems as (
        select i.fcustid, ($2 - i.fdate) as fage,
               greatest(0, least(i.famount, i.fcumulative - coalesce(pd.fpaid, 0))) as fopen
        from invoices i left join paid pd on pd.fcustid = i.fcustid
        union all
        select p.fcustid, ($2 - p.fdate),
               -greatest(0, least(p.famount, p.fcumulative - coalesce(iv.finvoiced, 0)))
        from payments p left join invoiced iv on iv.fcustid = p.fcustid
    ),
    aged as (
        select fcustid ' || sums || ' from openitems group by fcustid
    ),
    balance as (
        select fcustid, round(sum(case when ftype = 1 then famount else -famount end), 2) as f1
        from docs group by fcustid
    )
    select * from (
        select b.fitemid as fcustomerid, b.fnumber as fcustomeridNumber, b.fname as fcustomeridName,
               b.fxyqx, b.fxyed, bal.f1 ' || cols || '
        from balance bal
        join ' || party || ' b on b.fitemid = bal.fcustid
        left join aged ag on ag.fcustid = bal.fcustid
        where bal.f1 <> 0
    ) as t
    where 1=1 ' || coalesce(strSql, '') || '
    order by fcustomeridNumber' using custtype, fdate;
    return c;
end $$;

create function sp_GS_MoneyAge(fdate date, strSql text) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
begin
    return tallow_money_age('tblCustomer', 'tblSaleBill', 1, fdate, strSql);
end $$;

create function sp_GS_MoneyAgeA1(fdate date, strSql text) returns refcursor language plpgsql
set cursor_tuple_fraction = 1 as $$
begin
    return tallow_money_age('tblSupplier', 'tblStockBill', 2, fdate, strSql);
end $$;
