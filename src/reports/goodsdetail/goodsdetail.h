// Goods receive/issue detail (存货收发明细表): bill lines of chosen kinds and
// dates from vGoodsInOutDetail, receipts and issues on their own sides (a
// transfer on both), with a total of quantities and amounts.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "reports/columntable.h"
#include "session/connection.h"

#include <QDate>

#include <array>

namespace tallow::GoodsDetail {

inline const QString findName = QStringLiteral("frmGoodsInOutDetailFind");
inline const QString formName = QStringLiteral("frmGoodsInOutDetailResult");
inline const QString title = QStringLiteral(QT_TRANSLATE_NOOP("Report", "存货收发明细表"));
inline constexpr qint16 reportTypeId = 104;

// The check boxes chk(0)..chk(8): caption and bill type code.
struct TALLOW_CORE_EXPORT BillKind
{
    QString caption;
    int code;
};
TALLOW_CORE_EXPORT const std::array<BillKind, 9> &billKinds();
// The name of a bill type code in the grid, empty for an unknown code.
TALLOW_CORE_EXPORT QString billTypeName(int code);

struct TALLOW_CORE_EXPORT Criteria
{
    QDate from = QDate::currentDate(), to = QDate::currentDate(); // dtp1(0), dtp1(1)
    std::array<bool, 9> kinds{true, true, true, true, true, true, true, true, true};
    QString itemFrom, itemTo, stockFrom, stockTo; // txt(0)..txt(3)
    bool auditedOnly = false;                     // PC(0) code 1 审核
    bool exactCodes = false;                      // drill-down: from = to selects that code alone
};

// The statement, with the user's rights already built for fitemidNumber.
TALLOW_CORE_EXPORT QString sql(const Criteria &criteria, const QString &rightsClause);

// Two heading rows: the bill's columns span both, 入库 and 出库 each span
// their unit, quantity, price and amount in the bill's unit, then the
// quantity in the item's base unit. Only the base quantities and the amounts
// are totalled: bill units differ from line to line.
enum Col : int
{
    Blank,
    Date,
    BillNo,
    BillType,
    ItemCode,
    ItemName,
    Model,
    Warehouse,
    InUnit,
    InQuantity,
    InPrice,
    InAmount,
    InBaseQuantity,
    OutUnit,
    OutQuantity,
    OutPrice,
    OutAmount,
    OutBaseQuantity,
    ColCount
};
TALLOW_CORE_EXPORT ColumnTable columns(int quantityDecimals);

// findInfo: two heading rows, the lines, and the total row.
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const Criteria &criteria,
                                 const QString &userId, int decimals);

} // namespace tallow::GoodsDetail
