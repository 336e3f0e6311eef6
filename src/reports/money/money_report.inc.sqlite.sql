-- Statement of account up to the cut-off date :fdate for every {{party}} with
-- documents or an opening balance: balance at the start of the period that
-- holds :fdate, invoiced and received (paid) from its start to :fdate, and the
-- balance at :fdate. {{strSql}} filters the {{party}} table as b. The
-- documents before the period are read from the last month end before it
-- that counts (t_GS_moneyBalance) on, so the statement does not grow with the
-- years of history.
with p as (
    select coalesce((select fstartdate from tblPeriod where fstartdate <= :fdate and fenddate >= :fdate),
                    date(:fdate, 'start of month')) as fstart
),
cut as (
    select {{include last_month_end(money, p.fstart)}} as fdate from p
),
docs as (
    select fcustid, fdate, famount as finv, 0 as fpay
    from t_GS_moneyBalance where fcusttype = {{custtype}} and fdate = (select fdate from cut)
    union all
    select fcustid, fdate,
           case when ftype = 1 then famount else 0 end as finv,
           case when ftype = 2 then famount else 0 end as fpay
    from tblMoneyBill where fcusttype = {{custtype}} and fdate > (select fdate from cut) and fdate <= :fdate
    union all
    select fcustid, fdate, famount, 0 from tblInitMoney
    where fcusttype = {{custtype}} and fdate > (select fdate from cut) and fdate <= :fdate
),
-- Summed per party first, then joined to the party: one pass over the documents.
sums as (
    select d.fcustid,
           round(sum(case when d.fdate < p.fstart then d.finv - d.fpay else 0 end), 2) as famount1,
           round(sum(case when d.fdate >= p.fstart then d.finv else 0 end), 2) as famount2,
           round(sum(case when d.fdate >= p.fstart then d.fpay else 0 end), 2) as famount3
    from docs d cross join p
    group by d.fcustid
)
select b.fitemid as fcustid, b.fname as fCustIdName, s.famount1, s.famount2, s.famount3,
       round(s.famount1 + s.famount2 - s.famount3, 2) as famount4
from sums s join {{party}} b on b.fitemid = s.fcustid
where 1=1 {{strSql}}
order by b.fnumber
