/*
 * Builds the receivables and payables aging reports. customers() and suppliers() hold the two
 * static report kinds. columns reads tblMoneyAgeSetup and adds one bucket column per day range
 * after the seven fixed columns, plus a last open-ended bucket. fill lays out two heading rows
 * from that table and runs the kind's procedure with the cut-off date and condition. It computes
 * the last bucket as the balance minus the other buckets, then adds a total row and a percentage
 * row. customerGroups maps customer codes to their group's code and name.
 */
#include "reports/money/moneyage.h"

#include "controls/numberformat.h"
#include "criteria/coderange.h"
#include "reports/gridfill.h"
#include "session/monthendbalances.h"
#include "session/procedurecatalog.h"

#include <QCoreApplication>

#include <cmath>

namespace tallow::MoneyAge {

const Kind &customers()
{
    // The initialiser follows Kind's member order, so any member added to Kind must be placed at
    // the same position here and in suppliers().
    static const Kind k{ReportKey::MoneyAge,
                        false,
                        QStringLiteral("frmMoneyAgeFind"),
                        QStringLiteral("frmMoneyAgeResult"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "应收款账龄分析表")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户代码：")),
                        QStringLiteral("sp_GS_MoneyAge"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "客户代码")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "客户名称")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "应收余额")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "距发货日期")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "占百分比(%)")),
                        1,
                        92,
                        MoneyInfo::customers()};
    return k;
}

const Kind &suppliers()
{
    static const Kind k{ReportKey::SuppMoneyAge,
                        true,
                        QStringLiteral("frmSuppMoneyAgeFind"),
                        QStringLiteral("frmSuppMoneyAgeResult"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "应付款账龄分析表")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "供应商代码：")),
                        QStringLiteral("sp_GS_MoneyAgeA1"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "供应商代码")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "供应商名称")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "应付余额")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "距收货日期")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "占百分比")),
                        2,
                        93,
                        MoneyInfo::suppliers()};
    return k;
}

QString condition(const QString &from, const QString &to)
{
    return rangeFragment(ranges::moneyAgeParty, from, to);
}

DbResult<ColumnTable> columns(Connection &connection, const Kind &kind)
{
    using A = CellAlignment;
    // Money columns are totalled, blank their zeros and take a two-row heading. A column with no
    // field is found by its key instead.
    auto money = [](const QString &top, const QString &bottom, const QString &field, int width,
                    const QString &key = QString()) {
        return figure({.heading = top,
                       .field = field,
                       .width = width,
                       .format = QStringLiteral("#,###.##"),
                       .totalled = true,
                       .blankZero = true,
                       .lowerHeading = bottom,
                       .key = key});
    };
    // The fixed columns follow the Col enum from PartyId to Balance. The cut-off column has no
    // field; fill writes it.
    ColumnTable table{
        {.heading = {}, .field = "fcustomerid", .width = 900, .alignment = A::General, .hidden = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "截止日期"),
         .width = 1830,
         .alignment = A::Center,
         .kind = ColumnKind::Date,
         .key = "cutoff"},
        {.heading = kind.codeHeading, .field = "fcustomeridNumber", .width = 1695, .rowKey = true},
        {.heading = kind.nameHeading, .field = "fcustomeridName", .width = 2600, .rowKey = true},
        figure({.heading = QT_TRANSLATE_NOOP("Column", "信用期限(天)"),
                .field = "fxyqx",
                .width = 1560,
                .format = "#,###",
                .blankZero = true}),
        figure({.heading = QT_TRANSLATE_NOOP("Column", "信用额度(元)"),
                .field = "fxyed",
                .width = 1965,
                .format = "#,###.##",
                .blankZero = true}),
        money(kind.balanceHeading, kind.balanceHeading, QStringLiteral("f1"), 1755),
    };
    auto buckets = connection.query(QStringLiteral("select * from tblMoneyAgeSetup order by noid"));
    if (!buckets)
        return buckets.error();
    const int day1 = buckets->indexOf(u"fday1"), day2 = buckets->indexOf(u"fday2");
    // If tblMoneyAgeSetup has no rows, lastDay stays 0 and the only bucket is headed 0天以上.
    QString lastDay = QStringLiteral("0");
    // Bucket columns are wide enough for a balance; stored user widths still win.
    while (buckets->next()) {
        table.append(money(
            kind.bucketHeading,
            QCoreApplication::translate("Column", "%1-%2天").arg(buckets->text(day1), buckets->text(day2)),
            QStringLiteral("f%1").arg(table.size() - FirstBucket + 2), 1800));
        lastDay = buckets->text(day2);
    }
    if (buckets->failed())
        return buckets->error();
    // The open-ended bucket takes its heading from the last range's end: ranges 0-30 and 31-60
    // give 60天以上.
    table.append(money(kind.bucketHeading, QCoreApplication::translate("Column", "%1天以上").arg(lastDay),
                       QString(), 1800, QStringLiteral("fOver")));
    return table;
}

DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind, const QDate &cutoff,
              const QString &strSql)
{
    auto columnTable = columns(connection, kind);
    if (!columnTable)
        return columnTable.error();
    const ColumnTable &table = columnTable.value();
    table.layout(grid, 2);
    // Row 0 and the fixed columns are merged, so each fixed heading spans both rows while the
    // bucket columns share their top heading.
    grid.setMergeRow(0, true);
    for (int c = Cutoff; c <= Balance; ++c)
        grid.setMergeCol(c, true);

    prepareMoneyBalances(connection); // the open balance is read from the last month end on
    auto rs = callCatalogued(connection, kind.procedure, {cutoff, strSql});
    if (!rs)
        return rs.error();
    GridLook::heading(grid, 0, 1);
    const auto fields = table.fieldIndexes(*rs); // a bucket the procedure does not deliver is an error
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    // The last column is the computed open-ended bucket, which the procedure does not deliver.
    const int lastBucket = table.size() - 1;
    const QByteArray cutoffText = cutoff.toString(Qt::ISODate).toUtf8();
    GridRow cells;
    while (rs->next()) {
        table.read(*rs, f, cells);
        // Every row shows the requested cut-off date rather than a value from the procedure.
        cells.set(Cutoff, cutoffText);
        double aged = 0;
        // Example: a balance of 1000 with buckets of 300 and 200 leaves 500 for the open-ended
        // bucket.
        for (int c = FirstBucket; c < lastBucket; ++c)
            aged += rs->number(f[c]);
        // In cents: amounts are money, and a difference of doubles must not leave a trace of 1e-10.
        cells.setNumber(lastBucket, std::round((rs->number(f[Balance]) - aged) * 100) / 100);
        table.blankZeros(cells);
        grid.addRow(cells);
        GridLook::dataRow(grid, grid.rows() - 1, 2, true);
    }
    if (rs->failed())
        return rs->error();

    const int lastData = grid.rows() - 1;
    // Rows 0 and 1 are headings, so the total and percentage rows are added only when there is at
    // least one data row.
    if (lastData >= 2) {
        const int total = GridLook::totalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计")),
                                             table.totalled(), 2, lastData);
        const double balance = grid.number(total, Balance);
        grid.addRow({QString(), shownHeading(kind.percentCaption)});
        const int percent = grid.rows() - 1;
        GridLook::heading(grid, percent, percent);
        grid.setRowBackColor(percent, GridLook::totalBack);
        grid.setPercentRow(percent);
        // Each bucket is given as a share of the total balance: 500 of 2000 gives 25. A zero
        // balance writes 0 in every bucket. The balance column itself is left out of the row.
        for (int c = FirstBucket; c < grid.cols(); ++c)
            grid.setText(percent, c,
                         balance == 0 ? QStringLiteral("0")
                                      : numberToText(grid.number(total, c) * 100 / balance));
    }
    // Blanks zeros in the total and percentage rows. With no data rows the range is empty.
    table.blankZeros(grid, lastData + 1, grid.rows() - 1);
    return DbStatus::success();
}

DbResult<QHash<QString, QString>> customerGroups(Connection &connection)
{
    auto rs = connection.query(QStringLiteral("select c.fnumber, g.fnumber, g.fname from tblCustomer c "
                                              "join tblCustomerGroup g on g.fnumber = c.fgroupnumber"));
    if (!rs)
        return rs.error();
    QHash<QString, QString> groups;
    // A customer code returned twice keeps the group from the last row, because insert replaces
    // the earlier value.
    while (rs->next())
        groups.insert(rs->text(0), rs->text(1) + u' ' + rs->text(2));
    if (rs->failed())
        return rs->error();
    return groups;
}

} // namespace tallow::MoneyAge
