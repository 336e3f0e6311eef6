// Customer receivables and supplier payables (客户应收款报表, 供应商应付款报表):
// the code range condition, the criteria texts the windows show and print,
// and the fill from sp_GS_MoneyReport1 / sp_GS_MoneyReportA1.
#pragma once

#include <tallowreport/global.h>

#include "service/reportkey.h"

#include "controls/flexgrid.h"
#include "criteria/coderange.h"
#include "reports/columntable.h"
#include "session/connection.h"

#include <QDate>

namespace tallow::MoneyInfo {

// What differs between the customer and the supplier twin.
struct TALLOW_CORE_EXPORT Kind
{
    ReportKey key; // the report of this kind
    bool supplier;
    QString findName, formName, title, codeLabel, tipLabel, procedure;
    QString idHeading, nameHeading, paidHeading;
    int itemClass;
    qint16 reportTypeId;
};
TALLOW_CORE_EXPORT const Kind &customers();
TALLOW_CORE_EXPORT const Kind &suppliers();

// addMainSql: the trimmed from and to codes on b.fnumber, matched anywhere in the code.
TALLOW_CORE_EXPORT QString condition(const QString &from, const QString &to,
                                     SameCode same = SameCode::AsTyped);
// generateFindInfo's code range text: " 全部", " 小于等于"+to, " 大于等于"+from or from+"--"+to.
TALLOW_CORE_EXPORT QString rangeText(const QString &from, const QString &to);
// The lblTip caption: the cut-off date and the code range.
TALLOW_CORE_EXPORT QString tipText(const Kind &kind, const QString &cutoffText, const QString &rangeText);

// setResultTitle: 6 columns, the heading row only.
enum Col : int
{
    PartyId,
    PartyName,
    Opening,
    Invoiced,
    Paid,
    Closing,
    ColCount
};
TALLOW_CORE_EXPORT ColumnTable columns(const Kind &kind);

TALLOW_CORE_EXPORT void setupGrid(FlexGrid &grid, const Kind &kind);
// find: the procedure's rows with their lines and colour, the total row, then zeros blanked.
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind,
                                 const QDate &cutoff, const QString &strSql);

} // namespace tallow::MoneyInfo
