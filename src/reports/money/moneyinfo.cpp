/*
 * Describes the customer receivables and supplier payables statements as two static Kind records,
 * and turns dialog input into what a run needs: the code range condition, the range and tip
 * captions, and the six-column table. setupGrid lays out the heading row. fill prepares month-end
 * balances and calls the kind's catalogued procedure with the cut-off date and the condition. It
 * then adds one styled row per record and a total row. Both kinds read the same field names, so
 * one column table serves both; only the headings and the procedure differ.
 */
#include "reports/money/moneyinfo.h"

#include "criteria/coderange.h"
#include "reports/gridfill.h"
#include "session/monthendbalances.h"
#include "session/procedurecatalog.h"

#include <QCoreApplication>

namespace tallow::MoneyInfo {

const Kind &customers()
{
    // Built once on the first call. The positional values fill Kind in declaration order, so the
    // trailing 1 and 90 land in itemClass and reportTypeId.
    static const Kind k{ReportKey::CustMoneyInfo,
                        false,
                        QStringLiteral("frmCustMoneyInfoFind"),
                        QStringLiteral("frmCustMoneyInfoResult"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户应收款报表")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户代码：")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户代码:")),
                        QStringLiteral("sp_GS_MoneyReport1"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "客户ID")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "客户")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "本期收款")),
                        1,
                        90};
    // The find dialogs keep this reference as a member. It stays valid because the object is a
    // function-local static.
    return k;
}

const Kind &suppliers()
{
    // Same layout as customers() but with supplier set. The result windows use that flag to choose
    // the payables template key.
    static const Kind k{ReportKey::SuppMoneyInfo,
                        true,
                        QStringLiteral("frmSuppMoneyInfoFind"),
                        QStringLiteral("frmSuppMoneyInfoResult"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "供应商应付款报表")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "供应商编码：")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "供应商代码:")),
                        QStringLiteral("sp_GS_MoneyReportA1"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "供应商ID")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "供应商名称")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "本期付款")),
                        2,
                        91};
    return k;
}

QString condition(const QString &from, const QString &to, SameCode same)
{
    return rangeFragment(ranges::moneyParty, from, to, false, same);
}

// A bound counts as empty when it is blank after trimming, so a box holding only spaces gives no
// bound. With from "C01" and to blank, the result is " 大于等于" followed by "C01". With both filled,
// it is "C01--C09".
QString rangeText(const QString &fromBox, const QString &toBox)
{
    // The words in the user's language (the runner and a Chinese desk: as they stand).
    const auto word = [](const char *text) { return QCoreApplication::translate("Report", text); };
    const QString from = fromBox.trimmed(), to = toBox.trimmed();
    if (from.isEmpty() && to.isEmpty())
        return word(QT_TRANSLATE_NOOP("Report", " 全部"));
    if (from.isEmpty())
        return word(QT_TRANSLATE_NOOP("Report", " 小于等于")) + to;
    if (to.isEmpty())
        return word(QT_TRANSLATE_NOOP("Report", " 大于等于")) + from;
    return from + QStringLiteral("--") + to;
}

QString tipText(const Kind &kind, const QString &cutoffText, const QString &range)
{
    // The tip label is stored untranslated, so it is translated here by its UTF-8 text in the
    // "Report" context. The two lines are joined with CRLF.
    return QCoreApplication::translate("Report", "截止日期: ") + cutoffText + QStringLiteral("\r\n") +
           QCoreApplication::translate("Report", kind.tipLabel.toUtf8().constData()) + range;
}

ColumnTable columns(const Kind &kind)
{
    auto money = [](const QString &heading, const char *field) {
        return figure({.heading = heading,
                       .field = QString::fromLatin1(field),
                       .width = 1700,
                       .format = QStringLiteral("#,##0.00"),
                       .totalled = true,
                       .blankZero = true});
    };
    // The six entries follow the Col enum order: a hidden id column, the row-key name column, then
    // four totalled amounts shown as #,##0.00 with zeros blanked.
    return {{.heading = kind.idHeading,
             .field = "fcustid",
             .width = 900,
             .alignment = CellAlignment::General,
             .hidden = true},
            {.heading = kind.nameHeading, .field = "fCustIdName", .width = 3200, .rowKey = true},
            money(QStringLiteral(QT_TRANSLATE_NOOP("Column", "期初余额")), "famount1"),
            money(QStringLiteral(QT_TRANSLATE_NOOP("Column", "本期开票")), "famount2"),
            money(kind.paidHeading, "famount3"),
            money(QStringLiteral(QT_TRANSLATE_NOOP("Column", "期末结余")), "famount4")};
}

void setupGrid(FlexGrid &grid, const Kind &kind)
{
    columns(kind).layout(grid);
}

DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind, const QDate &cutoff,
              const QString &strSql)
{
    // Month-end balances are prepared on this same connection before the procedure is called. The
    // procedure gets the cut-off date and the condition text as its two arguments, in that order.
    prepareMoneyBalances(connection);
    auto rs = callCatalogued(connection, kind.procedure, {cutoff, strSql});
    if (!rs)
        return rs.error();
    GridLook::heading(grid, 0, 0);
    const ColumnTable table = columns(kind);
    // A field missing from the result set ends the fill here, leaving only the heading row.
    const auto fields = table.fieldIndexes(*rs);
    if (!fields)
        return fields.error();
    // One row buffer is reused for every record. Zero amounts are blanked before each row is
    // added, and the row just added gets the data-row look.
    GridRow cells;
    while (rs->next()) {
        table.read(*rs, fields.value(), cells);
        table.blankZeros(cells);
        grid.addRow(cells);
        GridLook::dataRow(grid, grid.rows() - 1, 1);
    }
    // A read failure part way through returns the error and leaves the rows already added, with no
    // total row.
    if (rs->failed())
        return rs->error();
    // rows() includes the heading row, so a total is added only when at least one record came
    // back. Zeros are then blanked in the total row alone.
    if (grid.rows() > 1) {
        const int total = GridLook::totalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计")),
                                             table.totalled(), 1, grid.rows() - 1);
        table.blankZeros(grid, total, total);
    }
    return DbStatus::success();
}

} // namespace tallow::MoneyInfo
