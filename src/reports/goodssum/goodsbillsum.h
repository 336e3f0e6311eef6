// Goods receive/issue bill summary (存货收发单据汇总表): for the periods, item
// codes and rights of the goods summary, one row per item with its receipts
// and issues in the base unit, the average unit price of each, and a total row.
#pragma once

#include <tallowreport/global.h>

#include "reports/goodssum/goodssum.h"

namespace tallow::GoodsBillSum {

inline const QString formName = QStringLiteral("frmGoodsBillSumResult");
inline const QString title = QStringLiteral(QT_TRANSLATE_NOOP("Report", "存货收发单据汇总表"));
inline constexpr qint16 reportTypeId = 100;

// The statement, with the user's rights already built for c.fItemNumber.
TALLOW_CORE_EXPORT QString sql(const GoodsSum::Criteria &criteria, const QString &rightsClause);

// Two heading rows: the item's columns span both; 入库 and 出库 each span
// their quantity, average price and amount. The total row has no prices:
// quantities of different units add up to none.
enum Col : int
{
    Blank,
    ItemCode,
    ItemName,
    Model,
    Unit,
    InQty,
    InPrice,
    InAmount,
    OutQty,
    OutPrice,
    OutAmount,
    ColCount
};
TALLOW_CORE_EXPORT ColumnTable columns();

// Two heading rows (入库 and 出库 over 数量, 平均单价, 金额), the items, the total row, zeros blanked.
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const GoodsSum::Criteria &criteria,
                                 const QString &userId, int decimals);

} // namespace tallow::GoodsBillSum
