-- Aging of each {{party}}'s open balance at :fdate. Payments settle the oldest
-- invoices first; what stays open of an invoice is aged in days from the date
-- of the delivery or receipt it bills (its source bill in {{source}}, else its
-- own date) to :fdate and summed into the buckets of tblMoneyAgeSetup as f2, f3, ...
-- What is paid beyond every invoice is a credit: each payment's part of it is
-- aged by the payment's date as a negative amount, so the buckets always add
-- up to the balance. A red-ink invoice (a negative amount) settles the oldest
-- invoices as a payment does, and a negative payment (a refund) is owed from
-- its own date as an invoice is. An amount not yet due (a delivery after the
-- cut-off) is in the first bucket. f1 is the open balance; parties whose
-- balance is 0 are left out. {{strSql}} filters on the party's code, fcustomeridnumber.
with raw as (
    select m.fcustid, m.ftype, m.famount, m.fdate, src.fdate as fsourcedate, m.finterid as fseq
    from tblMoneyBill m left join {{source}} src on src.finterid = m.fsourceid
    where m.fcusttype = {{custtype}} and m.fdate <= :fdate
    union all
    select fcustid, 1, famount, fdate, null, 0 from tblInitMoney where fcusttype = {{custtype}} and fdate <= :fdate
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
    select i.fcustid, julianday(:fdate) - julianday(i.fdate) as fage,
           max(0, min(i.famount, i.fcumulative - coalesce(pd.fpaid, 0))) as fopen
    from invoices i left join paid pd on pd.fcustid = i.fcustid
    union all
    select p.fcustid, julianday(:fdate) - julianday(p.fdate),
           -max(0, min(p.famount, p.fcumulative - coalesce(iv.finvoiced, 0)))
    from payments p left join invoiced iv on iv.fcustid = p.fcustid
),
aged as (
    select fcustid {{bucketSums}} from openitems group by fcustid
),
balance as (
    select fcustid, round(sum(case when ftype = 1 then famount else -famount end), 2) as f1
    from docs group by fcustid
)
select * from (
    select b.fitemid as fcustomerid, b.fnumber as fcustomeridNumber, b.fname as fcustomeridName,
           b.fxyqx, b.fxyed, bal.f1 {{bucketColumns}}
    from balance bal
    join {{party}} b on b.fitemid = bal.fcustid
    left join aged ag on ag.fcustid = bal.fcustid
    where bal.f1 <> 0
) as t
where 1=1 {{strSql}}
order by fcustomeridNumber
