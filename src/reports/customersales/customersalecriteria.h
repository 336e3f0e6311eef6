// What the two customer sales dialogs hold, and the condition text their
// addMainSql builds from it for the sales procedures (aliases a bill, c
// customer, d item, f salesperson).
#pragma once

#include <tallowreport/global.h>

#include "controls/codeditem.h"
#include "reports/columntable.h"
#include "session/connection.h"

#include <QDate>

#include <array>

namespace tallow {

struct TALLOW_CORE_EXPORT CustomerSaleCriteria
{
    QDate startDate = QDate::currentDate(); // DTPicker1
    QDate endDate = QDate::currentDate();   // DTPicker2
    std::array<QString, 6> codes;           // txt(0)..txt(5): item, customer, salesperson from/to
    qint16 hookStatus = 10;                 // PC(0) 钩稽状态
    qint16 billStatus = 10;                 // PC(1) 单据状态
    qint16 saleMethod = -1;                 // PC(2) 销售方式
    bool levelSubtotals = true;             // Check1 分级汇总 (detail only)
    bool exactCodes = false;                // drill-down: from = to selects that code alone
};

// The columns both customer sales layouts share: the item's code, name and
// model, and the figures (quantity, unit, amount with tax, both totalled).
TALLOW_CORE_EXPORT QList<Column> saleItemColumns();
TALLOW_CORE_EXPORT QList<Column> saleFigureColumns(int quantityDecimals);

namespace CustomerSaleLists {
TALLOW_CORE_EXPORT QList<CodedItem> billStatus(); // PC(1)
TALLOW_CORE_EXPORT QList<CodedItem> hookStatus(); // PC(0)
// PC(2): "全部" then one row per sales method of tblSubType, in the order read.
TALLOW_CORE_EXPORT DbResult<QList<CodedItem>> saleMethods(Connection &connection);
inline const QString saleMethodQuery = QStringLiteral("select * from tblSubType where fitemclassid=30 ");
} // namespace CustomerSaleLists

// addMainSql: item, customer (and with the salesperson range, salesperson)
// ranges, the dates, then the bill status, reconciliation and sales method pieces.
TALLOW_CORE_EXPORT QString customerSaleCondition(const CustomerSaleCriteria &criteria, bool withSalesman);

// The date form of the criteria texts.
inline QString sqlDate(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

} // namespace tallow
