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
-- a credit beyond every invoice is aged by its payments' dates as a negative amount (see the SQLite
-- form). What stays open is the youngest invoices that add up to the balance (or, for a credit, the
-- youngest payments), so only the balance, from the last month end that counts on, and the documents
-- younger than a window of days are read: every older amount lies in one and the same bucket, or in
-- none, and what stays open of the older documents is aged one day beyond the window.
-- JIT is off for the cursor it plans: compiling the statement took 40 ms of a 60 ms run.
create function tallow_money_age(party text, source text, custtype int, fdate date, strSql text) returns refcursor
language plpgsql set cursor_tuple_fraction = 1 set jit = off as $$
declare
    c refcursor;
    b record;
    n int := 2;
    sums text := '';
    cols text := '';
    days int := 0;
    oldest date;
    cut date;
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
    -- The window is the oldest bucket's end; or, where the oldest bucket reaches back to the book's
    -- first document and no other bucket reaches into it, the day before its start.
    select t.noid, t.fday1, t.fday2 into b from tblMoneyAgeSetup t order by t.fday2 desc, t.noid limit 1;
    if found then
        days := b.fday2;
        if not exists (select 1 from tblMoneyAgeSetup o where o.noid <> b.noid and o.fday2 >= b.fday1) then
            select min(d.fdate) into oldest from (
                select min(m.fdate) as fdate from tblMoneyBill m union all
                select min(i.fdate) from tblInitMoney i union all
                select min(s.fdate) from tblSaleBill s union all
                select min(s.fdate) from tblStockBill s) d;
            if fdate - oldest <= b.fday2 then
                days := b.fday1 - 1;
            end if;
        end if;
    end if;
    select coalesce(max(e.fdate), '-infinity') into cut from vMoneyMonthEnd e where e.fdate < tallow_money_age.fdate;
    open c for execute
    'with balance as (
        select fcustid, sum(famount) as fbalance from (
            select fcustid, famount from t_GS_moneyBalance where fcusttype = $1 and fdate = $5
            union all
            select fcustid, case when ftype = 1 then famount else -famount end from tblMoneyBill
            where fcusttype = $1 and fdate > $5 and fdate <= $2
            union all
            select fcustid, famount from tblInitMoney where fcusttype = $1 and fdate > $5 and fdate <= $2
        ) x group by fcustid
    ),
    -- The young documents of the side that holds the balance (see the SQLite form): those dated in
    -- the window, each source looked up once by its key, and the invoices dated before it that bill a
    -- delivery dated in it, through ixMoneyBillSource (offset 0 keeps the planner from making a
    -- join of it: a hash join would read the whole history of either table).
    raw as (
        select m.fcustid, m.ftype, m.famount, m.fdate, src.fdate as fsourcedate
        from balance b join tblMoneyBill m on m.fcustid = b.fcustid
        left join lateral (
            select src.fdate from ' || source || ' src
            where src.finterid = m.fsourceid and m.ftype = 1 and m.famount >= 0 offset 0) src on true
        where m.fcusttype = $1 and m.fdate >= $3 and m.fdate <= $2
          and b.fbalance <> 0 and ((m.ftype = 1) = (m.famount >= 0)) = (b.fbalance > 0)
        union all
        select m.fcustid, m.ftype, m.famount, m.fdate, src.fdate
        from ' || source || ' src cross join lateral (
            select * from tblMoneyBill m
            where m.fsourceid = src.finterid and m.fcusttype = $1 and m.fdate < $3 and m.fdate <= $2
              and m.ftype = 1 and m.famount >= 0
            offset 0) m
        where src.fdate >= $3
        union all
        select fcustid, 1, famount, fdate, null from tblInitMoney
        where fcusttype = $1 and fdate >= $3 and fdate <= $2
    ),
    docs as (
        select d.fcustid, d.fdate, d.famount, b.fbalance from (
            select fcustid, case when (ftype = 1) = (famount >= 0) then 1 else 2 end as ftype,
                   case when ftype = 1 and famount >= 0 then coalesce(fsourcedate, fdate) else fdate end as fdate,
                   abs(famount) as famount
            from raw
        ) d join balance b on b.fcustid = d.fcustid
        where d.fdate >= $3 and b.fbalance <> 0 and d.ftype = case when b.fbalance > 0 then 1 else 2 end
    ),
    younger as (
        select fcustid, fdate, famount, fbalance,
               coalesce(sum(famount) over (partition by fcustid order by fdate desc
                                           rows between unbounded preceding and 1 preceding), 0) as fyounger
        from docs
    ),
    held as (
        select fcustid, sum(famount) as fheld from docs group by fcustid
    ),
    openitems as (
        select fcustid, ($2 - fdate) as fage,
               sign(fbalance) * greatest(0, least(famount, abs(fbalance) - fyounger)) as fopen
        from younger
        union all
        select b.fcustid, $4 + 1, sign(b.fbalance) * greatest(0, abs(b.fbalance) - coalesce(h.fheld, 0))
        from balance b left join held h on h.fcustid = b.fcustid
    ),
    aged as (
        select fcustid ' || sums || ' from openitems group by fcustid
    )
    select * from (
        select b.fitemid as fcustomerid, b.fnumber as fcustomeridNumber, b.fname as fcustomeridName,
               b.fxyqx, b.fxyed, round(bal.fbalance, 2) as f1 ' || cols || '
        from balance bal
        join ' || party || ' b on b.fitemid = bal.fcustid
        left join aged ag on ag.fcustid = bal.fcustid
        where round(bal.fbalance, 2) <> 0
    ) as t
    where 1=1 ' || coalesce(strSql, '') || '
    order by fcustomeridNumber' using custtype, fdate, fdate - days, days, cut;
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
