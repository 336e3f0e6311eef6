-- parameters: fdate datetime, strSql varchar(300)
-- 应收款账龄分析表: the customers' open balances by age.
{{include money_age(party=tblCustomer, custtype=1, source=tblSaleBill)}}
