-- Stock flow split into counted receipts (fin) and issues (fout) by the bill
-- type lists :inStr and :outStr and the transfer switch :intType2; the
-- opening stock always counts as received. fnet is the real movement of every
-- kind, which the balances are made of. The flow up to p.fend starts from the
-- balances of the month end p.fcut (none: from the beginning), which count
-- as neither received nor issued; the caller's p.fcut lies before every day
-- it counts receipts and issues for.
select m.fitemid, m.fstockid, m.fdate, m.fdir * m.fbaseqty as fnet,
       case when m.ftrantype = 9 then case when :intType2 = 1 and m.fdir = 1 then m.fbaseqty else 0 end
            when instr(:inStr, ',' || m.ftrantype || ',') > 0 then m.fbaseqty
            else 0 end as fin,
       case when m.ftrantype = 9 then case when :intType2 = 1 and m.fdir = -1 then m.fbaseqty else 0 end
            when instr(:outStr, ',' || m.ftrantype || ',') > 0 then m.fbaseqty
            else 0 end as fout
from vStockMove m
where m.fdate > (select fcut from p) and m.fdate <= (select fend from p)
union all
select fitemid, fstockid, '0001-01-01', fqty, fqty, 0 from tblInitStock where (select fcut from p) = '-infinity'
union all
select fitemid, fstockid, fdate, fqty, 0, 0 from t_GS_stockBalance where fdate = (select fcut from p)
