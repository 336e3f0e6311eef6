-- 收发存汇总表 and 收发存日报表: receipts, issues and balances of a period or a day.
-- The server's form of the report's procedures; the SQLite form is beside it, one file for each.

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
