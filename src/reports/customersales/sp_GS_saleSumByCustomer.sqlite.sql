-- parameters: strSql varchar(500)
-- Sales per customer and item, quantity in the item's base unit, amount with
-- tax. {{strSql}} filters with the aliases a (bill header), c (customer) and d (item).
-- The bills are read in date order, the customer looked up from the bill ("+": not customer by
-- customer through the bills' customer index, which jumps across the whole table), as vSaleSum does.
select c.fnumber as fcustomerNumber, c.fname as fcustomername, d.fnumber as fitemNumber,
       d.fname as fitemname, d.fmodel, round(sum(e.fbaseqty), 6) as fqty, u.fname as funitname,
       round(sum(e.famounttax), 2) as famounttax
from tblSaleBill a
join tblSaleBillEntry e on e.finterid = a.finterid
join tblCustomer c on c.fitemid = +a.fcustomerid
join icitem d on d.fitemid = e.fitemid
join tblMeasureUnit u on u.fitemid = d.fUnitid
left join tblEmployee f on f.fitemid = a.fempid
where 1=1 {{strSql}}
group by c.fitemid, d.fitemid
order by c.fnumber, d.fnumber
