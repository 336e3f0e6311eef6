-- A book as the release before schema versions made it (commit 21a6a9c) on the server: pg_dump --inserts
-- --no-owner --no-privileges of a database made by its schema scripts (psql's meta-commands left out).
--
-- PostgreSQL database dump
--


-- Dumped from database version 15.18 (Debian 15.18-0+deb12u1)
-- Dumped by pg_dump version 15.18 (Debian 15.18-0+deb12u1)

SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

--
-- Name: ci; Type: COLLATION; Schema: public; Owner: -
--

CREATE COLLATION public.ci (provider = icu, deterministic = false, locale = 'und-u-ks-level2');


--
-- Name: sp_gs_dailyinoutreport(date, text, text, bigint, bigint, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sp_gs_dailyinoutreport(fdate date, instr text, outstr text, inttype1 bigint, inttype2 bigint, strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $$
begin
    return tallow_in_out('fdate', to_char(fdate, 'YYYY-MM-DD'), fdate, fdate, inStr, outStr, intType1, intType2, strSql);
end $$;


--
-- Name: sp_gs_moneyage(date, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sp_gs_moneyage(fdate date, strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $$
begin
    return tallow_money_age('tblCustomer', 'tblSaleBill', 1, fdate, strSql);
end $$;


--
-- Name: sp_gs_moneyagea1(date, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sp_gs_moneyagea1(fdate date, strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $$
begin
    return tallow_money_age('tblSupplier', 'tblStockBill', 2, fdate, strSql);
end $$;


--
-- Name: sp_gs_moneyreport1(date, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sp_gs_moneyreport1(fdate date, strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $$
begin
    return tallow_money_report('tblCustomer', 1, fdate, strSql);
end $$;


--
-- Name: sp_gs_moneyreporta1(date, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sp_gs_moneyreporta1(fdate date, strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $$
begin
    return tallow_money_report('tblSupplier', 2, fdate, strSql);
end $$;


--
-- Name: sp_gs_saledetailbycustomer(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sp_gs_saledetailbycustomer(strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $$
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


--
-- Name: sp_gs_salesumbycustomer(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sp_gs_salesumbycustomer(strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $$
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


--
-- Name: sp_gs_suminoutreport(date, text, text, bigint, bigint, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sp_gs_suminoutreport(fdate date, instr text, outstr text, inttype1 bigint, inttype2 bigint, strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $$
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


--
-- Name: sp_gs_timestock(text, bigint); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.sp_gs_timestock(strsql text, inttype bigint) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $_$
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
end $_$;


--
-- Name: tallow_counted_flow(text, text, bigint, date, date); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tallow_counted_flow(instr text, outstr text, inttype2 bigint, fromcut date, upto date) RETURNS TABLE(fitemid integer, fstockid integer, fdate date, fnet numeric, fin numeric, fout numeric)
    LANGUAGE sql STABLE
    AS $$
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


--
-- Name: tallow_in_out(text, text, date, date, text, text, bigint, bigint, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tallow_in_out(label text, labelvalue text, fstart date, fend date, instr text, outstr text, inttype1 bigint, inttype2 bigint, strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $_$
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
           u.fname as fMeasureUnitName, b.fMinQty, b.fMaxQty, b.fislock
    from sums s
    join icitem b on b.fitemid = s.fitemid
    join tblMeasureUnit u on u.fitemid = b.fUnitid
    left join tblStock c on c.fitemid = s.fstockid
    order by c.fnumber nulls first, b.fnumber'
    using labelValue, fstart, fend, tallow_stock_cut(fstart), intType1, inStr, outStr, intType2;
    return c;
end $_$;


--
-- Name: tallow_mark_all_stale(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tallow_mark_all_stale() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
begin
    execute format('update %I set fdate = ''-infinity''', TG_ARGV[0]);
    return null;
end $$;


--
-- Name: tallow_money_age(text, text, integer, date, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tallow_money_age(party text, source text, custtype integer, fdate date, strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $_$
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
end $_$;


--
-- Name: tallow_money_changed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tallow_money_changed() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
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


--
-- Name: tallow_money_report(text, integer, date, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tallow_money_report(party text, custtype integer, fdate date, strsql text) RETURNS refcursor
    LANGUAGE plpgsql
    SET cursor_tuple_fraction TO '1'
    AS $_$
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
end $_$;


--
-- Name: tallow_stock_bill_changed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tallow_stock_bill_changed() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
declare changed date;
begin
    if TG_OP = 'INSERT' then
        select min(fdate) into changed from new_rows;
    elsif TG_OP = 'DELETE' then
        select min(fdate) into changed from old_rows;
    else
        select min(fdate) into changed from (
            (select finterid, fdate, ftrantype from new_rows except select finterid, fdate, ftrantype from old_rows)
            union all
            (select finterid, fdate, ftrantype from old_rows except select finterid, fdate, ftrantype from new_rows)) d;
    end if;
    if changed is not null then
        update t_GS_stockBalanceDirty set fdate = least(fdate, changed);
    end if;
    return null;
end $$;


--
-- Name: tallow_stock_cut(date); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tallow_stock_cut(before date) RETURNS date
    LANGUAGE sql STABLE
    AS $$
    select coalesce(max(fdate), '-infinity') from vStockMonthEnd where fdate < before
$$;


--
-- Name: tallow_stock_entry_changed(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.tallow_stock_entry_changed() RETURNS trigger
    LANGUAGE plpgsql
    AS $$
declare changed date;
begin
    if TG_OP = 'INSERT' then
        select min(coalesce(b.fdate, '-infinity')) into changed
        from new_rows n left join tblStockBill b on b.finterid = n.finterid;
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
    end if;
    if changed is not null then
        update t_GS_stockBalanceDirty set fdate = least(fdate, changed);
    end if;
    return null;
end $$;


SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: icitem; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.icitem (
    fitemid integer NOT NULL,
    fnumber text NOT NULL,
    fname text NOT NULL,
    fmodel text DEFAULT ''::text NOT NULL,
    funitid integer NOT NULL,
    funitid1 integer,
    fminqty numeric DEFAULT 0 NOT NULL,
    fmaxqty numeric DEFAULT 0 NOT NULL,
    fislock integer DEFAULT 0 NOT NULL,
    fbatchmanager integer DEFAULT 0 NOT NULL,
    fprice numeric DEFAULT 0 NOT NULL,
    fsaleprice numeric DEFAULT 0 NOT NULL
);


--
-- Name: t_gs_moneybalance; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.t_gs_moneybalance (
    fdate date NOT NULL,
    fcusttype integer NOT NULL,
    fcustid integer NOT NULL,
    famount numeric NOT NULL
);


--
-- Name: t_gs_moneybalancedirty; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.t_gs_moneybalancedirty (
    fdate date NOT NULL
);


--
-- Name: t_gs_stockbalance; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.t_gs_stockbalance (
    fdate date NOT NULL,
    fitemid integer NOT NULL,
    fstockid integer NOT NULL,
    fstockplaceid integer,
    fbatchno text DEFAULT ''::text NOT NULL,
    fqty numeric NOT NULL,
    famount numeric NOT NULL
);


--
-- Name: t_gs_stockbalancedirty; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.t_gs_stockbalancedirty (
    fdate date NOT NULL
);


--
-- Name: t_gs_tableinfo; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.t_gs_tableinfo (
    ftablename text NOT NULL,
    fwidth integer NOT NULL,
    fsequence integer NOT NULL,
    ftype integer NOT NULL
);


--
-- Name: t_gs_tablelayout; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.t_gs_tablelayout (
    ftablename text NOT NULL,
    ftype integer NOT NULL,
    fkeys text NOT NULL
);


--
-- Name: tblbatch; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblbatch (
    fitemid integer NOT NULL,
    fbatchno text NOT NULL,
    fproddate date
);


--
-- Name: tblcustomer; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblcustomer (
    fitemid integer NOT NULL,
    fnumber text NOT NULL,
    fname text NOT NULL,
    fgroupnumber text,
    fxyqx integer DEFAULT 0 NOT NULL,
    fxyed numeric DEFAULT 0 NOT NULL,
    fempid integer
);


--
-- Name: tblcustomergroup; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblcustomergroup (
    fnumber text NOT NULL,
    fname text NOT NULL,
    fparentnumber text,
    flevel integer NOT NULL
);


--
-- Name: tblemployee; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblemployee (
    fitemid integer NOT NULL,
    fnumber text NOT NULL,
    fname text NOT NULL
);


--
-- Name: tblfindinfoentry2; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblfindinfoentry2 (
    fentryid integer NOT NULL,
    ftypeid integer NOT NULL,
    ftitlename text DEFAULT ''::text NOT NULL,
    ffieldname text DEFAULT ''::text NOT NULL,
    fnumtype integer DEFAULT 2 NOT NULL,
    fitemclassid integer DEFAULT 0 NOT NULL,
    fnumbername text DEFAULT ''::text NOT NULL
);


--
-- Name: tblfindinfoentry2_fentryid_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.tblfindinfoentry2 ALTER COLUMN fentryid ADD GENERATED BY DEFAULT AS IDENTITY (
    SEQUENCE NAME public.tblfindinfoentry2_fentryid_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: tblinitmoney; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblinitmoney (
    fcusttype integer NOT NULL,
    fcustid integer NOT NULL,
    fdate date NOT NULL,
    famount numeric NOT NULL,
    CONSTRAINT tblinitmoney_fcusttype_check CHECK ((fcusttype = ANY (ARRAY[1, 2])))
);


--
-- Name: tblinitstock; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblinitstock (
    fitemid integer NOT NULL,
    fstockid integer NOT NULL,
    fstockplaceid integer,
    fbatchno text DEFAULT ''::text NOT NULL,
    fqty numeric NOT NULL,
    famount numeric NOT NULL
);


--
-- Name: tblitemclass; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblitemclass (
    fitemclassid integer NOT NULL,
    fnumber text DEFAULT ''::text NOT NULL,
    fname text NOT NULL,
    fitemtype integer DEFAULT 0 NOT NULL
);


--
-- Name: tblmaxnum; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblmaxnum (
    ftablename text NOT NULL COLLATE public.ci,
    fmaxnum integer NOT NULL
);


--
-- Name: tblmeasureunit; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblmeasureunit (
    fitemid integer NOT NULL,
    fnumber text NOT NULL,
    fname text NOT NULL,
    fgroupid integer DEFAULT 0 NOT NULL,
    fxs numeric DEFAULT 1 NOT NULL,
    CONSTRAINT tblmeasureunit_fxs_check CHECK ((fxs > (0)::numeric))
);


--
-- Name: tblmoneyagesetup; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblmoneyagesetup (
    noid integer NOT NULL,
    fday1 integer NOT NULL,
    fday2 integer NOT NULL
);


--
-- Name: tblmoneybill; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblmoneybill (
    finterid integer NOT NULL,
    fbillno text NOT NULL,
    fdate date NOT NULL,
    fcusttype integer NOT NULL,
    fcustid integer NOT NULL,
    ftype integer NOT NULL,
    famount numeric NOT NULL,
    fsourceid integer,
    CONSTRAINT tblmoneybill_fcusttype_check CHECK ((fcusttype = ANY (ARRAY[1, 2]))),
    CONSTRAINT tblmoneybill_ftype_check CHECK ((ftype = ANY (ARRAY[1, 2])))
);


--
-- Name: tblperiod; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblperiod (
    fyear integer NOT NULL,
    fperiod integer NOT NULL,
    fstartdate date NOT NULL,
    fenddate date NOT NULL
);


--
-- Name: tblprintinfo; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblprintinfo (
    ftypeid integer NOT NULL,
    fleft integer NOT NULL,
    fright integer NOT NULL,
    ftop integer NOT NULL,
    fbottom integer NOT NULL,
    forientation integer DEFAULT 0 NOT NULL,
    ffitwidth integer DEFAULT 0 NOT NULL
);


--
-- Name: tblproject; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblproject (
    finterid integer NOT NULL,
    ftype integer NOT NULL,
    fname text NOT NULL,
    fitemclassid integer DEFAULT 1 NOT NULL,
    fisdefault integer DEFAULT 0 NOT NULL
);


--
-- Name: tblprojectentry; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblprojectentry (
    finterid integer NOT NULL,
    ftype integer NOT NULL,
    fline integer NOT NULL,
    f1col text,
    f2col text,
    f3col text,
    f4col text,
    f5col text,
    f6col text,
    f7col text,
    f8col text
);


--
-- Name: tblprojectorder; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblprojectorder (
    finterid integer NOT NULL,
    ftype integer NOT NULL,
    fline integer NOT NULL,
    ffieldname text NOT NULL,
    forder integer DEFAULT 0 NOT NULL
);


--
-- Name: tblreportprint; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblreportprint (
    finterid integer NOT NULL,
    ffilename text,
    freportname text,
    fcontent bytea
);


--
-- Name: tblsalebill; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblsalebill (
    finterid integer NOT NULL,
    fbillno text NOT NULL,
    fdate date NOT NULL,
    fcustomerid integer NOT NULL,
    fempid integer,
    fstatus integer DEFAULT 0 NOT NULL,
    fhookinterid integer DEFAULT 0 NOT NULL,
    fstyleid integer DEFAULT 0 NOT NULL,
    fstockbillid integer
);


--
-- Name: tblsalebillentry; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblsalebillentry (
    finterid integer NOT NULL,
    fentryid integer NOT NULL,
    fitemid integer NOT NULL,
    funitid integer NOT NULL,
    fqty numeric NOT NULL,
    fbaseqty numeric NOT NULL,
    fprice numeric NOT NULL,
    famount numeric NOT NULL,
    ftaxrate numeric DEFAULT 13 NOT NULL,
    famounttax numeric NOT NULL,
    fcostamount numeric DEFAULT 0 NOT NULL
);


--
-- Name: tblstock; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblstock (
    fitemid integer NOT NULL,
    fnumber text NOT NULL,
    fname text NOT NULL
);


--
-- Name: tblstockbill; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblstockbill (
    finterid integer NOT NULL,
    fbillno text NOT NULL,
    fdate date NOT NULL,
    ftrantype integer NOT NULL,
    fstatus integer DEFAULT 0 NOT NULL,
    fsupplierid integer,
    fcustomerid integer,
    fempid integer,
    fnote text DEFAULT ''::text NOT NULL,
    CONSTRAINT tblstockbill_ftrantype_check CHECK (((ftrantype >= 1) AND (ftrantype <= 9)))
);


--
-- Name: tblstockbillentry; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblstockbillentry (
    finterid integer NOT NULL,
    fentryid integer NOT NULL,
    fitemid integer NOT NULL,
    fstockid integer NOT NULL,
    fstockplaceid integer,
    fstockid2 integer,
    fstockplaceid2 integer,
    fbatchno text DEFAULT ''::text NOT NULL,
    funitid integer NOT NULL,
    fqty numeric NOT NULL,
    fbaseqty numeric NOT NULL,
    fprice numeric DEFAULT 0 NOT NULL,
    famount numeric DEFAULT 0 NOT NULL
);


--
-- Name: tblstockplace; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblstockplace (
    fitemid integer NOT NULL,
    fstockid integer NOT NULL,
    fnumber text NOT NULL,
    fname text NOT NULL
);


--
-- Name: tblsubtype; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblsubtype (
    fitemid integer NOT NULL,
    fitemclassid integer NOT NULL,
    fnumber text DEFAULT ''::text NOT NULL,
    fname text NOT NULL
);


--
-- Name: tblsupplier; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tblsupplier (
    fitemid integer NOT NULL,
    fnumber text NOT NULL,
    fname text NOT NULL,
    fxyqx integer DEFAULT 0 NOT NULL,
    fxyed numeric DEFAULT 0 NOT NULL
);


--
-- Name: tbluser; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tbluser (
    fuserid integer NOT NULL,
    fname text NOT NULL
);


--
-- Name: tbluseritemnumber; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.tbluseritemnumber (
    fuserid integer NOT NULL,
    fitemclassid integer NOT NULL,
    fitemnumber1 text NOT NULL,
    fitemnumber2 text NOT NULL
);


--
-- Name: vstockmonthend; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vstockmonthend AS
 SELECT t_gs_stockbalance.fdate,
    t_gs_stockbalance.fitemid,
    t_gs_stockbalance.fstockid,
    t_gs_stockbalance.fstockplaceid,
    t_gs_stockbalance.fbatchno,
    t_gs_stockbalance.fqty,
    t_gs_stockbalance.famount
   FROM public.t_gs_stockbalance
  WHERE (t_gs_stockbalance.fdate < ( SELECT t_gs_stockbalancedirty.fdate
           FROM public.t_gs_stockbalancedirty));


--
-- Name: vstockmove; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vstockmove AS
 SELECT h.finterid,
    h.fbillno,
    h.fdate,
    h.ftrantype,
    h.fstatus,
    e.fentryid,
    e.fitemid,
        CASE
            WHEN (s.fside = 1) THEN e.fstockid
            ELSE e.fstockid2
        END AS fstockid,
        CASE
            WHEN (s.fside = 1) THEN e.fstockplaceid
            ELSE e.fstockplaceid2
        END AS fstockplaceid,
    e.fbatchno,
    e.funitid,
    e.fqty,
    e.fbaseqty,
    e.fprice,
    e.famount,
        CASE
            WHEN ((s.fside = 2) OR (h.ftrantype = ANY (ARRAY[1, 2, 6, 7]))) THEN 1
            ELSE '-1'::integer
        END AS fdir
   FROM ((public.tblstockbill h
     JOIN public.tblstockbillentry e ON ((e.finterid = h.finterid)))
     JOIN ( SELECT 1 AS fside
        UNION ALL
         SELECT 2) s ON (((s.fside = 1) OR (h.ftrantype = 9))));


--
-- Name: vstocknow; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vstocknow AS
 WITH cut AS (
         SELECT COALESCE(max(vstockmonthend.fdate), '-infinity'::date) AS fdate
           FROM public.vstockmonthend
        )
 SELECT t_gs_stockbalance.fitemid,
    t_gs_stockbalance.fstockid,
    t_gs_stockbalance.fstockplaceid,
    t_gs_stockbalance.fbatchno,
    t_gs_stockbalance.fqty,
    t_gs_stockbalance.famount
   FROM public.t_gs_stockbalance
  WHERE (t_gs_stockbalance.fdate = ( SELECT cut.fdate
           FROM cut))
UNION ALL
 SELECT vstockmove.fitemid,
    vstockmove.fstockid,
    vstockmove.fstockplaceid,
    vstockmove.fbatchno,
    ((vstockmove.fdir)::numeric * vstockmove.fbaseqty) AS fqty,
    ((vstockmove.fdir)::numeric * vstockmove.famount) AS famount
   FROM public.vstockmove
  WHERE (vstockmove.fdate > ( SELECT cut.fdate
           FROM cut))
UNION ALL
 SELECT tblinitstock.fitemid,
    tblinitstock.fstockid,
    tblinitstock.fstockplaceid,
    tblinitstock.fbatchno,
    tblinitstock.fqty,
    tblinitstock.famount
   FROM public.tblinitstock
  WHERE (( SELECT cut.fdate
           FROM cut) = '-infinity'::date);


--
-- Name: vgnotice; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vgnotice AS
 WITH onhand AS (
         SELECT vstocknow.fitemid,
            sum(vstocknow.fqty) AS fqty
           FROM public.vstocknow
          GROUP BY vstocknow.fitemid
        )
 SELECT i.fitemid,
    i.fnumber AS fitemnumber,
    i.fname AS fitemname,
    i.fmodel,
    i.fminqty,
    i.fmaxqty,
    round(COALESCE(s.fqty, (0)::numeric), 6) AS fqty,
    u.fname AS fdefaultunitname
   FROM ((public.icitem i
     JOIN public.tblmeasureunit u ON ((u.fitemid = i.funitid)))
     LEFT JOIN onhand s ON ((s.fitemid = i.fitemid)));


--
-- Name: vgnotice1; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vgnotice1 AS
 WITH onhand AS (
         SELECT vstocknow.fitemid,
            vstocknow.fbatchno,
            sum(vstocknow.fqty) AS fqty
           FROM public.vstocknow
          GROUP BY vstocknow.fitemid, vstocknow.fbatchno
        ), held AS (
         SELECT onhand.fitemid,
            onhand.fbatchno,
            onhand.fqty
           FROM onhand
          WHERE (round(onhand.fqty, 6) <> (0)::numeric)
        )
 SELECT i.fitemid,
    i.fnumber AS fitemnumber,
    i.fname AS fitemname,
    i.fmodel,
    COALESCE(s.fbatchno, ''::text) AS fbatchno,
    i.fminqty,
    i.fmaxqty,
    round(COALESCE(s.fqty, (0)::numeric), 6) AS fqty,
    u.fname AS fdefaultunitname
   FROM ((public.icitem i
     JOIN public.tblmeasureunit u ON ((u.fitemid = i.funitid)))
     LEFT JOIN held s ON ((s.fitemid = i.fitemid)));


--
-- Name: vgoodsinoutdetail; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vgoodsinoutdetail AS
 WITH lines AS NOT MATERIALIZED (
         SELECT h.finterid,
            h.fdate,
            h.fbillno,
            h.ftrantype,
            h.fstatus,
            e.fentryid,
            i.fnumber AS fitemidnumber,
            i.fname AS fitemidname,
            i.fmodel,
            COALESCE(s1.fname, (('（已删除的仓库 '::text || e.fstockid) || '）'::text)) AS fstockname1,
                CASE
                    WHEN (e.fstockid2 IS NOT NULL) THEN COALESCE(s2.fname, (('（已删除的仓库 '::text || e.fstockid2) || '）'::text))
                    ELSE NULL::text
                END AS fstockname2,
            COALESCE(s1.fnumber, ''::text) AS fstocknumber1,
                CASE
                    WHEN (e.fstockid2 IS NOT NULL) THEN COALESCE(s2.fnumber, ''::text)
                    ELSE NULL::text
                END AS fstocknumber2,
            u.fname AS funitname,
            e.fqty,
            e.fbaseqty,
            e.fprice,
            e.famount,
            e.fbatchno
           FROM (((((public.tblstockbill h
             JOIN public.tblstockbillentry e ON ((e.finterid = h.finterid)))
             JOIN public.icitem i ON ((i.fitemid = e.fitemid)))
             LEFT JOIN public.tblstock s1 ON ((s1.fitemid = e.fstockid)))
             LEFT JOIN public.tblstock s2 ON ((s2.fitemid = e.fstockid2)))
             JOIN public.tblmeasureunit u ON ((u.fitemid = e.funitid)))
        )
 SELECT lines.finterid,
    lines.fdate,
    lines.fbillno,
    lines.ftrantype,
    lines.fstatus,
    lines.fentryid,
    lines.fitemidnumber,
    lines.fitemidname,
    lines.fmodel,
    lines.fstockname1,
    lines.fstockname2,
    lines.fstocknumber1 AS fstocknumber,
        CASE
            WHEN (lines.ftrantype = 9) THEN '-1'::integer
            ELSE 0
        END AS fside,
    lines.funitname,
    lines.fqty,
    lines.fbaseqty,
    lines.fprice,
    lines.famount,
    lines.fbatchno
   FROM lines
UNION ALL
 SELECT lines.finterid,
    lines.fdate,
    lines.fbillno,
    lines.ftrantype,
    lines.fstatus,
    lines.fentryid,
    lines.fitemidnumber,
    lines.fitemidname,
    lines.fmodel,
    lines.fstockname1,
    lines.fstockname2,
    lines.fstocknumber2 AS fstocknumber,
    1 AS fside,
    lines.funitname,
    lines.fqty,
    lines.fbaseqty,
    lines.fprice,
    lines.famount,
    lines.fbatchno
   FROM lines
  WHERE (lines.ftrantype = 9);


--
-- Name: vgoodssum; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vgoodssum AS
 WITH cuts AS (
         SELECT p.fyear,
            p.fperiod,
            p.fstartdate,
            COALESCE(( SELECT max(b.fdate) AS max
                   FROM public.t_gs_stockbalance b
                  WHERE (b.fdate < ( SELECT
                                CASE
                                    WHEN (p.fstartdate < m.fdate) THEN p.fstartdate
                                    ELSE m.fdate
                                END AS fdate
                           FROM public.t_gs_stockbalancedirty m))), '-infinity'::date) AS fcut
           FROM public.tblperiod p
        )
 SELECT m.fitemid,
    m.funitid,
    m.fstockid AS fstockid1,
        CASE
            WHEN (m.fdir = 1) THEN 2
            ELSE 3
        END AS ftype,
    p.fyear,
    p.fperiod,
    m.fqty,
    m.famount
   FROM (public.vstockmove m
     JOIN public.tblperiod p ON (((m.fdate >= p.fstartdate) AND (m.fdate <= p.fenddate))))
UNION ALL
 SELECT b.fitemid,
    i.funitid,
    b.fstockid AS fstockid1,
    1 AS ftype,
    c.fyear,
    c.fperiod,
    b.fqty,
    b.famount
   FROM ((cuts c
     JOIN public.t_gs_stockbalance b ON ((b.fdate = c.fcut)))
     JOIN public.icitem i ON ((i.fitemid = b.fitemid)))
UNION ALL
 SELECT m.fitemid,
    i.funitid,
    m.fstockid AS fstockid1,
    1 AS ftype,
    c.fyear,
    c.fperiod,
    ((m.fdir)::numeric * m.fbaseqty) AS fqty,
    ((m.fdir)::numeric * m.famount) AS famount
   FROM ((cuts c
     JOIN public.vstockmove m ON (((m.fdate > c.fcut) AND (m.fdate < c.fstartdate))))
     JOIN public.icitem i ON ((i.fitemid = m.fitemid)))
UNION ALL
 SELECT o.fitemid,
    i.funitid,
    o.fstockid AS fstockid1,
    1 AS ftype,
    c.fyear,
    c.fperiod,
    o.fqty,
    o.famount
   FROM ((cuts c
     JOIN public.tblinitstock o ON ((c.fcut = '-infinity'::date)))
     JOIN public.icitem i ON ((i.fitemid = o.fitemid)));


--
-- Name: vmoneymonthend; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vmoneymonthend AS
 SELECT t_gs_moneybalance.fdate,
    t_gs_moneybalance.fcusttype,
    t_gs_moneybalance.fcustid,
    t_gs_moneybalance.famount
   FROM public.t_gs_moneybalance
  WHERE (t_gs_moneybalance.fdate < ( SELECT t_gs_moneybalancedirty.fdate
           FROM public.t_gs_moneybalancedirty));


--
-- Name: vsalesum; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vsalesum AS
 SELECT a.finterid,
    a.fdate,
    a.fstatus,
    c.fnumber AS fcustomernumber,
    c.fname AS fcustomername,
    d.fnumber AS fitemnumber,
    d.fname AS fitemname,
    d.fmodel,
    u.fname AS funitname,
    e.fbaseqty AS fqty1,
    e.famount,
    e.fcostamount AS finamount
   FROM ((((public.tblsalebill a
     JOIN public.tblsalebillentry e ON ((e.finterid = a.finterid)))
     JOIN public.tblcustomer c ON ((c.fitemid = a.fcustomerid)))
     JOIN public.icitem d ON ((d.fitemid = e.fitemid)))
     JOIN public.tblmeasureunit u ON ((u.fitemid = d.funitid)));


--
-- Name: vstockflow; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.vstockflow AS
 SELECT vstockmove.fdate,
    vstockmove.ftrantype,
    vstockmove.fitemid,
    vstockmove.fstockid,
    vstockmove.fstockplaceid,
    vstockmove.fbatchno,
    vstockmove.fbaseqty,
    vstockmove.famount,
    vstockmove.fdir
   FROM public.vstockmove
UNION ALL
 SELECT '0001-01-01'::date AS fdate,
    0 AS ftrantype,
    tblinitstock.fitemid,
    tblinitstock.fstockid,
    tblinitstock.fstockplaceid,
    tblinitstock.fbatchno,
    tblinitstock.fqty AS fbaseqty,
    tblinitstock.famount,
    1 AS fdir
   FROM public.tblinitstock;


--
-- Data for Name: icitem; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: t_gs_moneybalance; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: t_gs_moneybalancedirty; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.t_gs_moneybalancedirty VALUES ('-infinity');


--
-- Data for Name: t_gs_stockbalance; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: t_gs_stockbalancedirty; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.t_gs_stockbalancedirty VALUES ('-infinity');


--
-- Data for Name: t_gs_tableinfo; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: t_gs_tablelayout; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblbatch; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblcustomer; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblcustomergroup; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblemployee; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblfindinfoentry2; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tblfindinfoentry2 VALUES (1, 3000, '物料代码', 'fItemNumber', 2, 3, '');
INSERT INTO public.tblfindinfoentry2 VALUES (2, 3000, '物料名称', 'fItemName', 2, 0, '');
INSERT INTO public.tblfindinfoentry2 VALUES (3, 3000, '规格型号', 'fmodel', 2, 0, '');
INSERT INTO public.tblfindinfoentry2 VALUES (4, 3000, '仓库代码', 'fStockNumber', 2, 4, '');
INSERT INTO public.tblfindinfoentry2 VALUES (5, 3000, '仓库名称', 'fstockname', 2, 0, '');
INSERT INTO public.tblfindinfoentry2 VALUES (6, 3000, '仓位代码', 'fStockPlaceNumber', 2, 5, '');
INSERT INTO public.tblfindinfoentry2 VALUES (7, 3000, '批次号', 'fbatchno', 2, 7, '');
INSERT INTO public.tblfindinfoentry2 VALUES (8, 3000, '数量（基本）', 'fqty3', 1, 0, '');
INSERT INTO public.tblfindinfoentry2 VALUES (9, 3000, '数量（辅助）', 'fqty4', 1, 0, '');
INSERT INTO public.tblfindinfoentry2 VALUES (10, 3000, '金额', 'famount', 1, 0, '');


--
-- Data for Name: tblinitmoney; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblinitstock; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblitemclass; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tblitemclass VALUES (1, '001', '客户', 0);
INSERT INTO public.tblitemclass VALUES (2, '002', '供应商', 0);
INSERT INTO public.tblitemclass VALUES (3, '003', '物料', 0);
INSERT INTO public.tblitemclass VALUES (4, '004', '仓库', 0);
INSERT INTO public.tblitemclass VALUES (5, '005', '仓位', 0);
INSERT INTO public.tblitemclass VALUES (6, '006', '计量单位', 0);
INSERT INTO public.tblitemclass VALUES (7, '007', '批次', 0);
INSERT INTO public.tblitemclass VALUES (9, '009', '职员', 0);


--
-- Data for Name: tblmaxnum; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblmeasureunit; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblmoneyagesetup; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tblmoneyagesetup VALUES (1, 0, 30);
INSERT INTO public.tblmoneyagesetup VALUES (2, 31, 60);
INSERT INTO public.tblmoneyagesetup VALUES (3, 61, 90);
INSERT INTO public.tblmoneyagesetup VALUES (4, 91, 180);


--
-- Data for Name: tblmoneybill; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblperiod; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblprintinfo; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblproject; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblprojectentry; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblprojectorder; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblreportprint; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblsalebill; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblsalebillentry; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblstock; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblstockbill; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblstockbillentry; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblstockplace; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tblsubtype; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tblsubtype VALUES (1, 30, '01', '现销');
INSERT INTO public.tblsubtype VALUES (2, 30, '02', '赊销');
INSERT INTO public.tblsubtype VALUES (3, 30, '03', '分期收款');
INSERT INTO public.tblsubtype VALUES (4, 30, '04', '委托代销');
INSERT INTO public.tblsubtype VALUES (5, 30, '05', '直运销售');


--
-- Data for Name: tblsupplier; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Data for Name: tbluser; Type: TABLE DATA; Schema: public; Owner: -
--

INSERT INTO public.tbluser VALUES (1, '系统管理员');


--
-- Data for Name: tbluseritemnumber; Type: TABLE DATA; Schema: public; Owner: -
--



--
-- Name: tblfindinfoentry2_fentryid_seq; Type: SEQUENCE SET; Schema: public; Owner: -
--

SELECT pg_catalog.setval('public.tblfindinfoentry2_fentryid_seq', 1000, true);


--
-- Name: icitem icitem_fnumber_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.icitem
    ADD CONSTRAINT icitem_fnumber_key UNIQUE (fnumber);


--
-- Name: icitem icitem_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.icitem
    ADD CONSTRAINT icitem_pkey PRIMARY KEY (fitemid);


--
-- Name: t_gs_moneybalance t_gs_moneybalance_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.t_gs_moneybalance
    ADD CONSTRAINT t_gs_moneybalance_pkey PRIMARY KEY (fdate, fcusttype, fcustid);


--
-- Name: t_gs_tablelayout t_gs_tablelayout_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.t_gs_tablelayout
    ADD CONSTRAINT t_gs_tablelayout_pkey PRIMARY KEY (ftablename, ftype);


--
-- Name: tblbatch tblbatch_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblbatch
    ADD CONSTRAINT tblbatch_pkey PRIMARY KEY (fitemid, fbatchno);


--
-- Name: tblcustomer tblcustomer_fnumber_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblcustomer
    ADD CONSTRAINT tblcustomer_fnumber_key UNIQUE (fnumber);


--
-- Name: tblcustomer tblcustomer_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblcustomer
    ADD CONSTRAINT tblcustomer_pkey PRIMARY KEY (fitemid);


--
-- Name: tblcustomergroup tblcustomergroup_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblcustomergroup
    ADD CONSTRAINT tblcustomergroup_pkey PRIMARY KEY (fnumber);


--
-- Name: tblemployee tblemployee_fnumber_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblemployee
    ADD CONSTRAINT tblemployee_fnumber_key UNIQUE (fnumber);


--
-- Name: tblemployee tblemployee_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblemployee
    ADD CONSTRAINT tblemployee_pkey PRIMARY KEY (fitemid);


--
-- Name: tblfindinfoentry2 tblfindinfoentry2_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblfindinfoentry2
    ADD CONSTRAINT tblfindinfoentry2_pkey PRIMARY KEY (fentryid);


--
-- Name: tblitemclass tblitemclass_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblitemclass
    ADD CONSTRAINT tblitemclass_pkey PRIMARY KEY (fitemclassid);


--
-- Name: tblmaxnum tblmaxnum_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblmaxnum
    ADD CONSTRAINT tblmaxnum_pkey PRIMARY KEY (ftablename);


--
-- Name: tblmeasureunit tblmeasureunit_fnumber_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblmeasureunit
    ADD CONSTRAINT tblmeasureunit_fnumber_key UNIQUE (fnumber);


--
-- Name: tblmeasureunit tblmeasureunit_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblmeasureunit
    ADD CONSTRAINT tblmeasureunit_pkey PRIMARY KEY (fitemid);


--
-- Name: tblmoneyagesetup tblmoneyagesetup_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblmoneyagesetup
    ADD CONSTRAINT tblmoneyagesetup_pkey PRIMARY KEY (noid);


--
-- Name: tblmoneybill tblmoneybill_fbillno_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblmoneybill
    ADD CONSTRAINT tblmoneybill_fbillno_key UNIQUE (fbillno);


--
-- Name: tblmoneybill tblmoneybill_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblmoneybill
    ADD CONSTRAINT tblmoneybill_pkey PRIMARY KEY (finterid);


--
-- Name: tblperiod tblperiod_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblperiod
    ADD CONSTRAINT tblperiod_pkey PRIMARY KEY (fyear, fperiod);


--
-- Name: tblsalebill tblsalebill_fbillno_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsalebill
    ADD CONSTRAINT tblsalebill_fbillno_key UNIQUE (fbillno);


--
-- Name: tblsalebill tblsalebill_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsalebill
    ADD CONSTRAINT tblsalebill_pkey PRIMARY KEY (finterid);


--
-- Name: tblsalebillentry tblsalebillentry_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsalebillentry
    ADD CONSTRAINT tblsalebillentry_pkey PRIMARY KEY (finterid, fentryid);


--
-- Name: tblstock tblstock_fnumber_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstock
    ADD CONSTRAINT tblstock_fnumber_key UNIQUE (fnumber);


--
-- Name: tblstock tblstock_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstock
    ADD CONSTRAINT tblstock_pkey PRIMARY KEY (fitemid);


--
-- Name: tblstockbill tblstockbill_fbillno_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbill
    ADD CONSTRAINT tblstockbill_fbillno_key UNIQUE (fbillno);


--
-- Name: tblstockbill tblstockbill_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbill
    ADD CONSTRAINT tblstockbill_pkey PRIMARY KEY (finterid);


--
-- Name: tblstockbillentry tblstockbillentry_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbillentry
    ADD CONSTRAINT tblstockbillentry_pkey PRIMARY KEY (finterid, fentryid);


--
-- Name: tblstockplace tblstockplace_fnumber_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockplace
    ADD CONSTRAINT tblstockplace_fnumber_key UNIQUE (fnumber);


--
-- Name: tblstockplace tblstockplace_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockplace
    ADD CONSTRAINT tblstockplace_pkey PRIMARY KEY (fitemid);


--
-- Name: tblsubtype tblsubtype_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsubtype
    ADD CONSTRAINT tblsubtype_pkey PRIMARY KEY (fitemid);


--
-- Name: tblsupplier tblsupplier_fnumber_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsupplier
    ADD CONSTRAINT tblsupplier_fnumber_key UNIQUE (fnumber);


--
-- Name: tblsupplier tblsupplier_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsupplier
    ADD CONSTRAINT tblsupplier_pkey PRIMARY KEY (fitemid);


--
-- Name: tbluser tbluser_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tbluser
    ADD CONSTRAINT tbluser_pkey PRIMARY KEY (fuserid);


--
-- Name: ixcustomername; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixcustomername ON public.tblcustomer USING btree (fname);


--
-- Name: ixmoneybillcust; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixmoneybillcust ON public.tblmoneybill USING btree (fcusttype, fcustid, fdate, ftype, famount, fsourceid);


--
-- Name: ixmoneybilldate; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixmoneybilldate ON public.tblmoneybill USING btree (fdate);


--
-- Name: ixperioddates; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixperioddates ON public.tblperiod USING btree (fstartdate, fenddate);


--
-- Name: ixprojectentry; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixprojectentry ON public.tblprojectentry USING btree (finterid, ftype, fline);


--
-- Name: ixsalebillcustomer; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixsalebillcustomer ON public.tblsalebill USING btree (fcustomerid, fdate);


--
-- Name: ixsalebilldate; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixsalebilldate ON public.tblsalebill USING btree (fdate);


--
-- Name: ixstockbalance; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixstockbalance ON public.t_gs_stockbalance USING btree (fdate, fitemid, fstockid, fstockplaceid, fbatchno, fqty, famount);


--
-- Name: ixstockbilldate; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixstockbilldate ON public.tblstockbill USING btree (fdate, ftrantype);


--
-- Name: ixstockentryitem; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixstockentryitem ON public.tblstockbillentry USING btree (fitemid, fstockid, fstockplaceid, fbatchno, fbaseqty, famount);


--
-- Name: ixtableinfo; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX ixtableinfo ON public.t_gs_tableinfo USING btree (ftablename, ftype, fsequence);


--
-- Name: tblinitmoney trinitmoneydelete; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trinitmoneydelete AFTER DELETE ON public.tblinitmoney REFERENCING OLD TABLE AS old_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_money_changed();


--
-- Name: tblinitmoney trinitmoneyinsert; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trinitmoneyinsert AFTER INSERT ON public.tblinitmoney REFERENCING NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_money_changed();


--
-- Name: tblinitmoney trinitmoneytruncate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trinitmoneytruncate AFTER TRUNCATE ON public.tblinitmoney FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_mark_all_stale('t_gs_moneybalancedirty');


--
-- Name: tblinitmoney trinitmoneyupdate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trinitmoneyupdate AFTER UPDATE ON public.tblinitmoney REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_money_changed();


--
-- Name: tblinitstock trinitstockchange; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trinitstockchange AFTER INSERT OR DELETE OR UPDATE ON public.tblinitstock FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_mark_all_stale('t_gs_stockbalancedirty');


--
-- Name: tblinitstock trinitstocktruncate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trinitstocktruncate AFTER TRUNCATE ON public.tblinitstock FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_mark_all_stale('t_gs_stockbalancedirty');


--
-- Name: tblmoneybill trmoneybilldelete; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trmoneybilldelete AFTER DELETE ON public.tblmoneybill REFERENCING OLD TABLE AS old_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_money_changed();


--
-- Name: tblmoneybill trmoneybillinsert; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trmoneybillinsert AFTER INSERT ON public.tblmoneybill REFERENCING NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_money_changed();


--
-- Name: tblmoneybill trmoneybilltruncate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trmoneybilltruncate AFTER TRUNCATE ON public.tblmoneybill FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_mark_all_stale('t_gs_moneybalancedirty');


--
-- Name: tblmoneybill trmoneybillupdate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trmoneybillupdate AFTER UPDATE ON public.tblmoneybill REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_money_changed();


--
-- Name: tblstockbill trstockbilldelete; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trstockbilldelete AFTER DELETE ON public.tblstockbill REFERENCING OLD TABLE AS old_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_stock_bill_changed();


--
-- Name: tblstockbill trstockbillinsert; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trstockbillinsert AFTER INSERT ON public.tblstockbill REFERENCING NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_stock_bill_changed();


--
-- Name: tblstockbill trstockbilltruncate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trstockbilltruncate AFTER TRUNCATE ON public.tblstockbill FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_mark_all_stale('t_gs_stockbalancedirty');


--
-- Name: tblstockbill trstockbillupdate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trstockbillupdate AFTER UPDATE ON public.tblstockbill REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_stock_bill_changed();


--
-- Name: tblstockbillentry trstockentrydelete; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trstockentrydelete AFTER DELETE ON public.tblstockbillentry REFERENCING OLD TABLE AS old_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_stock_entry_changed();


--
-- Name: tblstockbillentry trstockentryinsert; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trstockentryinsert AFTER INSERT ON public.tblstockbillentry REFERENCING NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_stock_entry_changed();


--
-- Name: tblstockbillentry trstockentrytruncate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trstockentrytruncate AFTER TRUNCATE ON public.tblstockbillentry FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_mark_all_stale('t_gs_stockbalancedirty');


--
-- Name: tblstockbillentry trstockentryupdate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER trstockentryupdate AFTER UPDATE ON public.tblstockbillentry REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION public.tallow_stock_entry_changed();


--
-- Name: icitem icitem_funitid1_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.icitem
    ADD CONSTRAINT icitem_funitid1_fkey FOREIGN KEY (funitid1) REFERENCES public.tblmeasureunit(fitemid);


--
-- Name: icitem icitem_funitid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.icitem
    ADD CONSTRAINT icitem_funitid_fkey FOREIGN KEY (funitid) REFERENCES public.tblmeasureunit(fitemid);


--
-- Name: tblbatch tblbatch_fitemid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblbatch
    ADD CONSTRAINT tblbatch_fitemid_fkey FOREIGN KEY (fitemid) REFERENCES public.icitem(fitemid);


--
-- Name: tblcustomer tblcustomer_fgroupnumber_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblcustomer
    ADD CONSTRAINT tblcustomer_fgroupnumber_fkey FOREIGN KEY (fgroupnumber) REFERENCES public.tblcustomergroup(fnumber);


--
-- Name: tblinitstock tblinitstock_fitemid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblinitstock
    ADD CONSTRAINT tblinitstock_fitemid_fkey FOREIGN KEY (fitemid) REFERENCES public.icitem(fitemid);


--
-- Name: tblinitstock tblinitstock_fstockid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblinitstock
    ADD CONSTRAINT tblinitstock_fstockid_fkey FOREIGN KEY (fstockid) REFERENCES public.tblstock(fitemid);


--
-- Name: tblinitstock tblinitstock_fstockplaceid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblinitstock
    ADD CONSTRAINT tblinitstock_fstockplaceid_fkey FOREIGN KEY (fstockplaceid) REFERENCES public.tblstockplace(fitemid);


--
-- Name: tblsalebill tblsalebill_fcustomerid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsalebill
    ADD CONSTRAINT tblsalebill_fcustomerid_fkey FOREIGN KEY (fcustomerid) REFERENCES public.tblcustomer(fitemid);


--
-- Name: tblsalebill tblsalebill_fempid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsalebill
    ADD CONSTRAINT tblsalebill_fempid_fkey FOREIGN KEY (fempid) REFERENCES public.tblemployee(fitemid);


--
-- Name: tblsalebill tblsalebill_fstockbillid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsalebill
    ADD CONSTRAINT tblsalebill_fstockbillid_fkey FOREIGN KEY (fstockbillid) REFERENCES public.tblstockbill(finterid);


--
-- Name: tblsalebillentry tblsalebillentry_finterid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsalebillentry
    ADD CONSTRAINT tblsalebillentry_finterid_fkey FOREIGN KEY (finterid) REFERENCES public.tblsalebill(finterid);


--
-- Name: tblsalebillentry tblsalebillentry_fitemid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsalebillentry
    ADD CONSTRAINT tblsalebillentry_fitemid_fkey FOREIGN KEY (fitemid) REFERENCES public.icitem(fitemid);


--
-- Name: tblsalebillentry tblsalebillentry_funitid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblsalebillentry
    ADD CONSTRAINT tblsalebillentry_funitid_fkey FOREIGN KEY (funitid) REFERENCES public.tblmeasureunit(fitemid);


--
-- Name: tblstockbillentry tblstockbillentry_finterid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbillentry
    ADD CONSTRAINT tblstockbillentry_finterid_fkey FOREIGN KEY (finterid) REFERENCES public.tblstockbill(finterid);


--
-- Name: tblstockbillentry tblstockbillentry_fitemid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbillentry
    ADD CONSTRAINT tblstockbillentry_fitemid_fkey FOREIGN KEY (fitemid) REFERENCES public.icitem(fitemid);


--
-- Name: tblstockbillentry tblstockbillentry_fstockid2_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbillentry
    ADD CONSTRAINT tblstockbillentry_fstockid2_fkey FOREIGN KEY (fstockid2) REFERENCES public.tblstock(fitemid);


--
-- Name: tblstockbillentry tblstockbillentry_fstockid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbillentry
    ADD CONSTRAINT tblstockbillentry_fstockid_fkey FOREIGN KEY (fstockid) REFERENCES public.tblstock(fitemid);


--
-- Name: tblstockbillentry tblstockbillentry_fstockplaceid2_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbillentry
    ADD CONSTRAINT tblstockbillentry_fstockplaceid2_fkey FOREIGN KEY (fstockplaceid2) REFERENCES public.tblstockplace(fitemid);


--
-- Name: tblstockbillentry tblstockbillentry_fstockplaceid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbillentry
    ADD CONSTRAINT tblstockbillentry_fstockplaceid_fkey FOREIGN KEY (fstockplaceid) REFERENCES public.tblstockplace(fitemid);


--
-- Name: tblstockbillentry tblstockbillentry_funitid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockbillentry
    ADD CONSTRAINT tblstockbillentry_funitid_fkey FOREIGN KEY (funitid) REFERENCES public.tblmeasureunit(fitemid);


--
-- Name: tblstockplace tblstockplace_fstockid_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.tblstockplace
    ADD CONSTRAINT tblstockplace_fstockid_fkey FOREIGN KEY (fstockid) REFERENCES public.tblstock(fitemid);


--
-- PostgreSQL database dump complete
--


