-- The last month end of the {{1}} balances that counts before the day {{2}}
-- ('-infinity' when none does): the one rule every reader of the month-end
-- balances keeps. A month end counts only before the stale mark, which the
-- triggers lower to the date of any document they see changed; the day and
-- the mark bound fdate together in one scalar subquery, so that SQLite seeks
-- the balances' date index once (given apart, it took one bound for the index
-- and tested the other row by row, millions of entries over ten years).
coalesce((select max(fdate) from t_GS_{{1}}Balance
          where fdate < (select min({{2}}, m.fdate) from t_GS_{{1}}BalanceDirty m)),
         '-infinity')
