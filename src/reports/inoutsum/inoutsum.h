// Receive/issue/balance summary (收发存汇总表) and its one-day form, the daily
// report (收发存日报表): the bill type lists, the filter text with the item and
// warehouse ranges and the user's rights, the two grid layouts, and the fill
// from sp_GS_sumInOutReport / sp_GS_DailyInOutReport with its row filters,
// total row and zero blanking.
#pragma once

#include <tallowreport/global.h>

#include "service/reportkey.h"

#include "controls/flexgrid.h"
#include "reports/columntable.h"
#include "session/connection.h"

#include <QDate>

namespace tallow::InOutSum {

// What differs between the summary of a period and the report of one day.
struct TALLOW_CORE_EXPORT Kind
{
    ReportKey key; // the report of this kind
    bool daily;
    QString findName, formName, title, dateLabel, procedure, periodField, periodHeading;
    QStringList movementHeadings; // opening, receipts, issues, closing
    qint16 reportTypeId;
};
TALLOW_CORE_EXPORT const Kind &summary();
TALLOW_CORE_EXPORT const Kind &daily();

struct TALLOW_CORE_EXPORT Options
{
    bool byWarehouse = false;     // Check1 按仓库汇总
    bool transfers = false;       // Check2 包含仓库调拨单
    bool stockCounts = false;     // Check3 包含库存盘点单据
    bool lockedItems = true;      // Check4 包含禁用物料 (the daily report lists them always)
    bool hideNoMovement = false;  // Check5 本期未发生不显示 (daily: Check4 当日未发生不显示)
    bool hideZeroBalance = false; // Check6 余额为零不显示 (daily: Check5 结余为零不显示)
};

// The option a check box (Check1, Check2, ...) sets in this kind of report, or
// nullptr when it has no such box; and the box's caption.
TALLOW_CORE_EXPORT bool *optionOf(Options &options, const Kind &kind, int checkNumber);
TALLOW_CORE_EXPORT QString checkCaption(const Kind &kind, int checkNumber);
inline int checkCount(const Kind &kind)
{
    return kind.daily ? 5 : 6;
}

// ",1,2,7," and ",3,4,8,", with "6," and "5," appended when stock counts count.
TALLOW_CORE_EXPORT QString receiptTypes(bool stockCounts);
TALLOW_CORE_EXPORT QString issueTypes(bool stockCounts);

// addMainSql: item range Te(0)/Te(1) on b.fnumber, warehouse range Te(3) (from) /
// Te(2) (to) on c.fnumber, then the user's item rights on b.fnumber.
TALLOW_CORE_EXPORT DbResult<QString> condition(Connection &connection, const QString &te0, const QString &te1,
                                               const QString &te3, const QString &te2, const QString &userId);

// 12 columns per item, 13 by warehouse (the warehouse after the period): the
// four movement quantities and the stock levels, all blank at zero; the daily
// report does not total the stock levels.
TALLOW_CORE_EXPORT ColumnTable columns(const Kind &kind, bool byWarehouse, int quantityDecimals);

// setResultTitle: the heading row only.
TALLOW_CORE_EXPORT void setupGrid(FlexGrid &grid, const Kind &kind, bool byWarehouse, int quantityDecimals);

// find: the procedure's rows that pass the options' filters, the total row, zeros blanked.
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind, const QDate &date,
                                 const Options &options, const QString &strSql);

} // namespace tallow::InOutSum
