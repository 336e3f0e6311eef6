// Customer sales summary: sales per customer and item with a total, from sp_GS_saleSumByCustomer.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "reports/columntable.h"
#include "session/connection.h"

namespace tallow::CustomerSaleSum {

// The same name is used as the result window's form name.
inline const QString formName = QStringLiteral("customerSaleSumResult");
// Evaluates to "RcustomerSaleSumResult": the letter R followed by formName.
inline const QString layoutKey = QStringLiteral("R") + formName;
inline const QString title = QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户销售情况汇总表"));
inline constexpr qint16 reportTypeId = 201;

// Grid column order; ColCount is nine, one past Amount, and is the number of columns.
enum Col : int
{
    Key,
    CustomerCode,
    CustomerName,
    ItemCode,
    ItemName,
    Model,
    Quantity,
    Unit,
    Amount,
    ColCount
};
TALLOW_CORE_EXPORT ColumnTable columns(int quantityDecimals);

// The shown callers pass the session's intZeroNumber setting as quantityDecimals, and call this
// before fill on the same grid.
TALLOW_CORE_EXPORT void setupGrid(FlexGrid &grid, int quantityDecimals);
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const QString &condition);

} // namespace tallow::CustomerSaleSum
