// Stock level comparison (存货存量比较表): items beside their minimum and
// maximum levels from vGNotice (per batch: vGNotice1), those at or beyond a
// limit in red, a total of the quantities, and the count and time line.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "reports/columntable.h"
#include "session/connection.h"

namespace tallow::Notice {

inline const QString findName = QStringLiteral("frmNoticeFind");
inline const QString formName = QStringLiteral("frmNoticeResult");
inline const QString title = QStringLiteral(QT_TRANSLATE_NOOP("Report", "存货存量比较表"));
inline constexpr qint16 reportTypeId = 102;

struct TALLOW_CORE_EXPORT Criteria
{
    QString itemFrom, itemTo; // txt(0), txt(1)
    bool batches = false;     // Check2 按批次汇总
    bool limitsOnly = false;  // Check1 只显示不足与多余物料
};

// The statement, with the user's rights already built for fItemNumber.
TALLOW_CORE_EXPORT QString sql(const Criteria &criteria, const QString &rightsClause);

struct TALLOW_CORE_EXPORT Outcome
{
    int rows = 0;       // data rows listed (the total row not counted)
    QString statusLine; // 共计:N条信息,(取数时间S秒)
};

enum Col : int
{
    Blank,
    ItemCode,
    ItemName, // the name with its model in brackets
    Batch,
    MinQty,
    MaxQty,
    Quantity,
    Unit,
    ColCount
};
TALLOW_CORE_EXPORT ColumnTable columns(bool batches, int quantityDecimals);

// findInfo: the grid, its rows, the red rows out of range and the total.
TALLOW_CORE_EXPORT DbResult<Outcome> fill(Connection &connection, FlexGrid &grid, const Criteria &criteria,
                                          const QString &userId, int decimals);

} // namespace tallow::Notice
