-- Stock flow split into counted receipts (fin) and issues (fout) by the bill
-- type lists :inStr and :outStr and the transfer switch :intType2; the
-- opening stock always counts as received. fnet is the real movement of every
-- kind, which the balances are made of.
select m.fitemid, m.fstockid, m.fdate, m.fdir * m.fbaseqty as fnet,
       case when m.ftrantype = 0 then m.fbaseqty
            when m.ftrantype = 9 then case when :intType2 = 1 and m.fdir = 1 then m.fbaseqty else 0 end
            when instr(:inStr, ',' || m.ftrantype || ',') > 0 then m.fbaseqty
            else 0 end as fin,
       case when m.ftrantype = 0 then 0
            when m.ftrantype = 9 then case when :intType2 = 1 and m.fdir = -1 then m.fbaseqty else 0 end
            when instr(:outStr, ',' || m.ftrantype || ',') > 0 then m.fbaseqty
            else 0 end as fout
from vStockFlow m
