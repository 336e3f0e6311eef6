-- parameters: fdate datetime, strSql varchar(300)
-- 应付款账龄分析表: the suppliers' open balances by age.
{{include money_age(party=tblSupplier, custtype=2, source=tblStockBill)}}
