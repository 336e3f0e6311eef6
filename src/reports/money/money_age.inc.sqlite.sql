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
--
-- As the oldest invoices are settled first, what stays open is the youngest
-- invoices that add up to the balance (or, for a credit, the youngest
-- payments). So the statement reads no more than the balance, from the last
-- month end that counts (t_GS_moneyBalance) on, and the documents younger than
-- a window of days: every older amount lies in one and the same bucket, or in
-- none, so what stays open of the older documents is the balance less what the
-- young ones hold, aged one day beyond the window.
with cut as (
    select {{include last_month_end(money, :fdate)}} as fdate
),
-- The window is the oldest bucket's end; or, where the oldest bucket reaches back
-- to the book's first document and no other bucket reaches into it, the day
-- before its start. Without buckets nothing is aged.
agewindow as (
    select coalesce((
        select case when not exists (select 1 from tblMoneyAgeSetup o where o.noid <> t.noid and o.fday2 >= t.fday1)
                     and julianday(:fdate) - julianday((select min(fdate) from (
                             select min(fdate) as fdate from tblMoneyBill union all
                             select min(fdate) from tblInitMoney union all
                             select min(fdate) from tblSaleBill union all
                             select min(fdate) from tblStockBill) d)) <= t.fday2
                    then t.fday1 - 1 else t.fday2 end
        from tblMoneyAgeSetup t order by t.fday2 desc, t.noid limit 1), 0) as fdays
),
recent as (
    select date(:fdate, (-fdays) || ' days') as fdate from agewindow
),
balance as (
    select fcustid, sum(famount) as fbalance from (
        select fcustid, famount from t_GS_moneyBalance
        where fcusttype = {{custtype}} and fdate = (select fdate from cut)
        union all
        select fcustid, case when ftype = 1 then famount else -famount end from tblMoneyBill
        where fcusttype = {{custtype}} and fdate > (select fdate from cut) and fdate <= :fdate
        union all
        select fcustid, famount from tblInitMoney
        where fcusttype = {{custtype}} and fdate > (select fdate from cut) and fdate <= :fdate
    ) x group by fcustid
),
-- The young documents of the side that holds the balance: the invoices of a
-- party that owes, the payments of one in credit. They are those dated in the
-- window (read in date order, where the table keeps them together), and the
-- invoices dated before it that bill a delivery dated in it or after the
-- cut-off (found from the deliveries). Cross join keeps each order.
raw as (
    select m.fcustid, m.ftype, m.famount, m.fdate, src.fdate as fsourcedate
    from tblMoneyBill m cross join balance b
    left join {{source}} src on src.finterid = m.fsourceid and m.ftype = 1 and m.famount >= 0
    where m.fcusttype = {{custtype}} and m.fcustid = b.fcustid
      and m.fdate >= (select fdate from recent) and m.fdate <= :fdate
      and b.fbalance <> 0 and ((m.ftype = 1) = (m.famount >= 0)) = (b.fbalance > 0)
    union all
    select m.fcustid, m.ftype, m.famount, m.fdate, src.fdate
    from {{source}} src cross join tblMoneyBill m on m.fsourceid = src.finterid
    where src.fdate >= (select fdate from recent) and m.fcusttype = {{custtype}}
      and m.fdate < (select fdate from recent) and m.fdate <= :fdate
      and m.ftype = 1 and m.famount >= 0
    union all
    select fcustid, 1, famount, fdate, null from tblInitMoney
    where fcusttype = {{custtype}} and fdate >= (select fdate from recent) and fdate <= :fdate
),
-- Each with its party's balance, the side that holds it kept.
docs as (
    select d.fcustid, d.fdate, d.famount, b.fbalance from (
        select fcustid, case when (ftype = 1) = (famount >= 0) then 1 else 2 end as ftype,
               case when ftype = 1 and famount >= 0 then coalesce(fsourcedate, fdate) else fdate end as fdate,
               abs(famount) as famount
        from raw
    ) d join balance b on b.fcustid = d.fcustid
    where d.fdate >= (select fdate from recent) and b.fbalance <> 0
      and d.ftype = case when b.fbalance > 0 then 1 else 2 end
),
-- Each young invoice (or payment) with what is younger than it: what of the
-- balance is left for it. The documents of one day are aged alike, so what of
-- the balance they hold together does not depend on their order within the day.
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
    select fcustid, julianday(:fdate) - julianday(fdate) as fage,
           (case when fbalance > 0 then 1 else -1 end) * max(0, min(famount, abs(fbalance) - fyounger)) as fopen
    from younger
    union all
    select b.fcustid, (select fdays from agewindow) + 1,
           (case when b.fbalance > 0 then 1 else -1 end) * max(0, abs(b.fbalance) - coalesce(h.fheld, 0))
    from balance b left join held h on h.fcustid = b.fcustid
),
aged as (
    select fcustid {{bucketSums}} from openitems group by fcustid
)
select * from (
    select b.fitemid as fcustomerid, b.fnumber as fcustomeridNumber, b.fname as fcustomeridName,
           b.fxyqx, b.fxyed, round(bal.fbalance, 2) as f1 {{bucketColumns}}
    from balance bal
    join {{party}} b on b.fitemid = bal.fcustid
    left join aged ag on ag.fcustid = bal.fcustid
    where round(bal.fbalance, 2) <> 0
) as t
where 1=1 {{strSql}}
order by fcustomeridNumber
