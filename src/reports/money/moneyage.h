// Receivables and payables aging (应收款账龄分析表, 应付款账龄分析表): the grid
// whose bucket columns follow tblMoneyAgeSetup, the fill from sp_GS_MoneyAge /
// sp_GS_MoneyAgeA1 with the total and percentage rows, and the blanking.
#pragma once

#include <tallowreport/global.h>

#include "service/reportkey.h"

#include "controls/flexgrid.h"
#include "reports/columntable.h"
#include "reports/money/moneyinfo.h"
#include "session/connection.h"

#include <QDate>

namespace tallow::MoneyAge {

struct TALLOW_CORE_EXPORT Kind
{
    ReportKey key; // the report of this kind
    bool supplier;
    QString findName, formName, title, codeLabel, procedure;
    QString codeHeading, nameHeading, balanceHeading, bucketHeading, percentCaption;
    int itemClass;
    qint16 reportTypeId;
    const MoneyInfo::Kind &texts; // the criteria line of the statement twin
};
TALLOW_CORE_EXPORT const Kind &customers();
TALLOW_CORE_EXPORT const Kind &suppliers();

// The code range on fcustomeridnumber, matched anywhere in the code.
TALLOW_CORE_EXPORT QString condition(const QString &from, const QString &to);

// The seven designed columns, then one per row of tblMoneyAgeSetup (fields
// f2, f3, …) and the last, open-ended bucket, which the fill computes.
enum Col : int
{
    PartyId,
    Cutoff,
    PartyCode,
    PartyName,
    CreditDays,
    CreditLimit,
    Balance,
    FirstBucket
};
TALLOW_CORE_EXPORT DbResult<ColumnTable> columns(Connection &connection, const Kind &kind);

// find: reads the buckets, lays out the two heading rows, runs the procedure
// and fills the rows, the total and the percentage row.
TALLOW_CORE_EXPORT DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind,
                                 const QDate &cutoff, const QString &strSql);

// Each customer's code with its group's code and name ("01.01 华东"), for the chart by group; a
// customer without a group is left out.
TALLOW_CORE_EXPORT DbResult<QHash<QString, QString>> customerGroups(Connection &connection);

} // namespace tallow::MoneyAge
