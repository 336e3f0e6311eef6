-- The receive/issue summaries (tallow_in_out on the server) give each row's warehouse code
-- (fStockNumber), which a row's drill-down carries instead of the warehouse's name. Nothing to
-- change in the tables: the upgrade makes the component's functions again.
select 1;
