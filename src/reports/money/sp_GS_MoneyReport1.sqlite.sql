-- parameters: fdate datetime, strSql varchar(300)
-- 客户应收款报表: the customers' statement of account.
{{include money_report(party=tblCustomer, custtype=1)}}
