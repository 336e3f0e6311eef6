// Receivables and payables aging (应收款账龄分析表, 应付款账龄分析表): the grid
// whose bucket columns follow tblMoneyAgeSetup, the fill from sp_GS_MoneyAge /
// sp_GS_MoneyAgeA1 with the total and percentage rows, and the blanking.
#pragma once

#include "../../controls/flexgrid.h"
#include "../../session/connection.h"
#include "../columntable.h"
#include "moneyinfo.h"

#include <QDate>

namespace tallow::MoneyAge {

struct Kind
{
    bool supplier;
    QString findName, formName, title, codeLabel, procedure;
    QString codeHeading, nameHeading, balanceHeading, bucketHeading, percentCaption;
    int itemClass;
    qint16 reportTypeId;
    const MoneyInfo::Kind &texts; // the criteria line of the statement twin
};
const Kind &customers();
const Kind &suppliers();

// The code range on fcustomeridnumber, matched anywhere in the code.
QString condition(const QString &from, const QString &to);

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
DbResult<ColumnTable> columns(Connection &connection, const Kind &kind);

// find: reads the buckets, lays out the two heading rows, runs the procedure
// and fills the rows, the total and the percentage row.
DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind, const QDate &cutoff,
              const QString &strSql);

} // namespace tallow::MoneyAge
