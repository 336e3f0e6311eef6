// Goods receive/issue summary (存货收发汇总表): the period range check, the one
// statement over vGoodsSum with the item range and the user's rights, and
// the fill with rounded figures, unit prices and closing balances.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "reports/columntable.h"
#include "session/connection.h"

namespace tallow::GoodsSum {

inline const QString findName = QStringLiteral("frmGoodsSumFind");
inline const QString formName = QStringLiteral("frmGoodsSumResult");
inline const QString title = QStringLiteral(QT_TRANSLATE_NOOP("Report", "存货收发汇总表"));
inline constexpr qint16 reportTypeId = 101;

struct TALLOW_CORE_EXPORT Criteria
{
    int fromYear = 0, fromPeriod = 0, toYear = 0, toPeriod = 0; // txt(0)..txt(3)
    QString itemFrom, itemTo;                                   // txt1(0), txt1(1), untrimmed
};

// The message when a period is beyond 12 (or below 0) or the range runs backwards
// ("请按从小到大的顺序输入！"), or empty.
TALLOW_CORE_EXPORT QString checkOrder(const Criteria &criteria);

// The statement, with the user's rights already built for c.fItemNumber.
TALLOW_CORE_EXPORT QString sql(const Criteria &criteria, const QString &rightsClause);
// The derived table c the statement reads: the movements of the periods with
// item, warehouse and base-unit quantity, and the filter on it from " where 1=1"
// (item range, then the rights). The bill summary reads the same.
TALLOW_CORE_EXPORT QString movements(const Criteria &criteria);
TALLOW_CORE_EXPORT QString movementFilter(const Criteria &criteria, const QString &rightsClause);

// Two heading rows: the item's columns span both; opening, receipts, issues
// and closing each span their quantity, price and amount.
enum Col : int
{
    Blank,
    Year,
    Period,
    ItemCode,
    ItemName,
    Model,
    Warehouse,
    Unit,
    OpenQty,
    OpenPrice,
    OpenAmount,
    InQty,
    InPrice,
    InAmount,
    OutQty,
    OutPrice,
    OutAmount,
    CloseQty,
    ClosePrice,
    CloseAmount,
    ColCount
};
// The figures' fields are read and rounded by the fill; the prices and the closing are computed.
TALLOW_CORE_EXPORT ColumnTable columns(int quantityDecimals);

// findInfo: two heading rows, the rows of the statement, prices and closing balances.
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const Criteria &criteria,
                                 const QString &userId, int decimals);

} // namespace tallow::GoodsSum
