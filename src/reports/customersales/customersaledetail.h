// Customer sales detail: sales lines per customer with group subtotals and a
// total, from sp_GS_saleDetailByCustomer.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "reports/columntable.h"
#include "session/connection.h"

namespace tallow::CustomerSaleDetail {

inline const QString formName = QStringLiteral("customerSaleDetailResult");
inline const QString layoutKey = QStringLiteral("R") + formName;
inline const QString title = QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户销售情况明细表"));
inline constexpr qint16 reportTypeId = 200;
inline constexpr GridColor subtotalColor = GridColor(233, 233, 180);

enum Col : int
{
    BillId,
    Date,
    CustomerCode,
    CustomerName,
    Salesman,
    ItemCode,
    ItemName,
    Model,
    BillNo,
    Quantity,
    Unit,
    Amount,
    ColCount
};
TALLOW_CORE_EXPORT ColumnTable columns(int quantityDecimals);

// Lays out the grid: 12 columns, the heading row only.
TALLOW_CORE_EXPORT void setupGrid(FlexGrid &grid, int quantityDecimals);

// Runs the procedure with the condition and fills bill lines, subtotal rows
// (when wanted) and the total row. The total sums bill lines only, so no
// amount is counted twice.
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const QString &condition,
                                 bool subtotals);

} // namespace tallow::CustomerSaleDetail
