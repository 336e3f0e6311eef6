// Receive/issue/balance summary (收发存汇总表): the bill type lists, the filter
// text with the item and warehouse ranges and the user's rights, the two
// grid layouts, and the fill from sp_GS_sumInOutReport with its row filters,
// total row and zero blanking.
#pragma once

#include "../../controls/flexgrid.h"
#include "../../session/connection.h"

#include <QDate>

namespace tallow::InOutSum {

inline const QString findName = QStringLiteral("frmInOutSumReportFind");
inline const QString formName = QStringLiteral("frmInOutSumReportResult");
inline const QString title = QStringLiteral("收发存汇总表");
inline constexpr qint16 reportTypeId = 133;

struct Options
{
    bool byWarehouse = false;     // Check1 按仓库汇总
    bool transfers = false;       // Check2 包含仓库调拨单
    bool stockCounts = false;     // Check3 包含库存盘点单据
    bool lockedItems = true;      // Check4 包含禁用物料
    bool hideNoMovement = false;  // Check5 本期未发生不显示
    bool hideZeroBalance = false; // Check6 余额为零不显示
};

// ",1,2,7," and ",3,4,8,", with "6," and "5," appended when stock counts count.
QString receiptTypes(bool stockCounts);
QString issueTypes(bool stockCounts);

// addMainSql: item range Te(0)/Te(1) on b.fnumber, warehouse range Te(3) (from) /
// Te(2) (to) on c.fnumber, then the user's item rights on b.fnumber.
DbResult<QString> condition(Connection &connection, const QString &te0, const QString &te1,
                            const QString &te3, const QString &te2, const QString &userId);

// setResultTitle: 12 columns per item, 13 by warehouse; the heading row only.
void setupGrid(FlexGrid &grid, bool byWarehouse, int quantityDecimals);

// find: the procedure's rows that pass the options' filters, the total row, zeros blanked.
DbStatus fill(Connection &connection, FlexGrid &grid, const QDate &date, const Options &options,
              const QString &strSql);

} // namespace tallow::InOutSum
