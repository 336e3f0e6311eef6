// Sales gross profit (销售毛利润统计表): the SQL of its three layouts over
// vSaleSum, and the fill with unit prices, the total row, profit and margin.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "reports/columntable.h"
#include "session/connection.h"

#include <QDate>

namespace tallow::SaleGets {

inline const QString findName = QStringLiteral("frmSaleGetsFind");
inline const QString formName = QStringLiteral("frmSaleGetsResult");
inline const QString title = QStringLiteral(QT_TRANSLATE_NOOP("Report", "销售毛利润统计表"));
inline constexpr qint16 reportTypeId = 105;

enum class Mode
{
    CustomerDetail = 1,
    Customer = 2,
    Item = 3
};

struct TALLOW_CORE_EXPORT Criteria
{
    Mode mode = Mode::CustomerDetail;
    QString customerFrom, customerTo, itemFrom, itemTo;           // txt(0)..txt(3)
    QDate from = QDate::currentDate(), to = QDate::currentDate(); // dtp(0), dtp(1)
};

// The statement of the mode, with the customer and item ranges.
TALLOW_CORE_EXPORT QString sql(const Criteria &criteria);

// The figure columns of a layout; -1 where the layout has none.
struct TALLOW_CORE_EXPORT Figures
{
    int quantity = -1, salePrice = -1, amount, costPrice = -1, cost, profit, margin;
};
struct TALLOW_CORE_EXPORT Layout
{
    ColumnTable columns; // column 0 hidden; the unit prices, profit and margin computed
    Figures figures;
};
TALLOW_CORE_EXPORT Layout layout(Mode mode, int quantityDecimals);

// findDetailInfo / findSumInfo / findItemSumInfo: lays out the grid of the
// mode, fills it, works out prices, the total row, profit and margin.
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const Criteria &criteria,
                                 int quantityDecimals);

} // namespace tallow::SaleGets
