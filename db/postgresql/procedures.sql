-- The stored procedures, PostgreSQL form: the pieces they share here, each report's own in its
-- folder (src/reports/<name>/procedures.postgresql.sql), run after these. Each opens a cursor on its query and
-- returns the cursor's name; the caller fetches the rows from it. The
-- caller's condition text (strSql) is appended to the query as the SQLite
-- forms splice it, so both backends give the same rows (see db/README.md).
-- Every such function plans its cursor for all of its rows (cursor_tuple_fraction = 1):
-- the caller always reads to the end, and a plan for fast first rows chose a nested
-- loop over a misestimated aggregate (stock on hand: half a minute instead of two seconds).

-- Rows the seed inserted with explicit ids: new catalogue rows continue after them.
select setval(pg_get_serial_sequence('tblfindinfoentry2', 'fentryid'), 1000);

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

