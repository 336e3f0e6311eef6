// Stock on hand (即时库存): the condition grid's text and the user's item
// rights, the order clause, sp_GS_timeStock, and the fill with unit prices,
// zero blanking, borders, colours and the total row.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "criteria/conditionrows.h"
#include "reports/columntable.h"
#include "session/connection.h"

namespace tallow::TimeStock {

inline const QString formName = QStringLiteral("frmTimeStockResult");
inline const QString findName = QStringLiteral("frmTimeStockFind");
inline const QString title = QStringLiteral(QT_TRANSLATE_NOOP("Report", "即时库存"));
inline const QString findCaption = QStringLiteral(QT_TRANSLATE_NOOP("Report", "即时库存查询"));
inline constexpr int conditionSetId = 3000;
inline constexpr int schemeType = 3000;
inline const QString iniSection = QStringLiteral("TimeStock");
inline const QString iniKey = QStringLiteral("fbatchno");

inline qint16 reportTypeId(bool batch)
{
    return batch ? 61 : 60;
}

enum class Order
{
    None,
    ByItem,
    ByStock
};
TALLOW_CORE_EXPORT QString orderClause(Order order);

// addMainSql: the condition grid's text closed with ")" when not empty, then
// the user's item rights on fItemNumber (items only).
TALLOW_CORE_EXPORT DbResult<QString> condition(Connection &connection, const QString &seekText,
                                               const QString &userId);

enum Col : int
{
    StockName,
    Warehouse,
    ItemCode,
    ItemName,
    Model,
    Bin,
    Batch,
    Quantity,
    Unit,
    AuxQuantity,
    AuxUnit,
    Price,
    Amount,
    ColCount
};
// The batch column is shown only per batch; the unit price is the amount over the quantity.
TALLOW_CORE_EXPORT ColumnTable columns(int quantityDecimals, int priceDecimals, bool batch);

// The heading row only.
TALLOW_CORE_EXPORT void setupGrid(FlexGrid &grid, int quantityDecimals, int priceDecimals, bool batch);

// cFind's query and fill: the condition with its order clause goes to the
// procedure as strSql (1000 characters at most).
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const QString &strSql, bool batch);

// The criteria line the window shows and the pages print: "条件：物料代码 包含 01 并且 …", or 条件：全部,
// and 按批次汇总 with the batch tick.
TALLOW_CORE_EXPORT QString criteriaLine(const QList<ConditionRow> &rows, bool batch);

} // namespace tallow::TimeStock
