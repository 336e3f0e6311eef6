-- 客户应收款报表, 供应商应付款报表 and the two agings, 应收款账龄分析表 and 应付款账龄分析表.
-- The server's form of the report's procedures; the SQLite form is beside it, one file for each.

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
