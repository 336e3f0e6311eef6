-- parameters: fdate datetime, strSql varchar(300)
-- 供应商应付款报表: the suppliers' statement of account.
{{include money_report(party=tblSupplier, custtype=2)}}
