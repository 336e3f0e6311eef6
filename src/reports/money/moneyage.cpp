#include "moneyage.h"

#include "../../controls/numberformat.h"
#include "../../criteria/coderange.h"
#include "../gridfill.h"

#include <cmath>

namespace tallow::MoneyAge {

const Kind &customers()
{
    static const Kind k{false,
                        QStringLiteral("frmMoneyAgeFind"),
                        QStringLiteral("frmMoneyAgeResult"),
                        QStringLiteral("应收款账龄分析表"),
                        QStringLiteral("客户代码："),
                        QStringLiteral("sp_GS_MoneyAge"),
                        QStringLiteral("客户代码"),
                        QStringLiteral("客户名称"),
                        QStringLiteral("应收余额"),
                        QStringLiteral("距发货日期"),
                        QStringLiteral("占百分比(%)"),
                        1,
                        92,
                        MoneyInfo::customers()};
    return k;
}

const Kind &suppliers()
{
    static const Kind k{true,
                        QStringLiteral("frmSuppMoneyAgeFind"),
                        QStringLiteral("frmSuppMoneyAgeResult"),
                        QStringLiteral("应付款账龄分析表"),
                        QStringLiteral("供应商代码："),
                        QStringLiteral("sp_GS_MoneyAgeA1"),
                        QStringLiteral("供应商代码"),
                        QStringLiteral("供应商名称"),
                        QStringLiteral("应付余额"),
                        QStringLiteral("距收货日期"),
                        QStringLiteral("占百分比"),
                        2,
                        93,
                        MoneyInfo::suppliers()};
    return k;
}

QString condition(const QString &from, const QString &to)
{
    return rangeFragment(ranges::moneyAgeParty, from, to);
}

namespace {

// The seven designed columns, the same caption in both heading rows.
void designedColumns(FlexGrid &grid, const Kind &kind)
{
    using A = CellAlignment;
    const QList<ColumnSpec> columns{{QString(), 900, A::General},
                                    {QStringLiteral("截止日期"), 1830, A::Center},
                                    {kind.codeHeading, 1695, A::Left},
                                    {kind.nameHeading, 2600, A::Left},
                                    {QStringLiteral("信用期限(天)"), 1560, A::Right},
                                    {QStringLiteral("信用额度(元)"), 1965, A::Right},
                                    {kind.balanceHeading, 1755, A::Right}};
    grid.setCols(7);
    grid.setRows(2);
    grid.setFixedRows(2);
    for (int c = 0; c < 7; ++c) {
        grid.setText(0, c, columns[c].heading);
        grid.setText(1, c, columns[c].heading);
        grid.setFixedAlignment(c, CellAlignment::Center);
        grid.setColAlignment(c, columns[c].alignment);
        if (grid.colWidth(c) == 0)
            grid.setColWidth(c, columns[c].width);
        grid.setColFormat(c, QString());
    }
    grid.setColHidden(0, true);
    grid.setColFormat(4, QStringLiteral("#,###"));
    grid.setColFormat(5, QStringLiteral("#,###.##"));
    grid.setColFormat(6, QStringLiteral("#,###.##"));
}

void addBucketColumn(FlexGrid &grid, const QString &top, const QString &bottom)
{
    const int c = grid.cols();
    grid.setCols(c + 1);
    grid.setText(0, c, top);
    grid.setText(1, c, bottom);
    grid.setColFormat(c, QStringLiteral("#,###.##"));
    grid.setColAlignment(c, CellAlignment::Right);
    if (grid.colWidth(c) == 0)
        grid.setColWidth(c, 1800); // wide enough for a balance; stored user widths still win
    grid.setFixedAlignment(c, CellAlignment::Center);
}

} // namespace

DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind, const QDate &cutoff,
              const QString &strSql)
{
    designedColumns(grid, kind);
    auto buckets = connection.query(QStringLiteral("select * from tblMoneyAgeSetup order by noid"));
    if (!buckets)
        return buckets.error();
    const int day1 = buckets->indexOf(u"fday1"), day2 = buckets->indexOf(u"fday2");
    QString lastDay = QStringLiteral("0");
    int bucketCount = 0;
    while (buckets->next()) {
        addBucketColumn(grid, kind.bucketHeading,
                        buckets->text(day1) + u'-' + buckets->text(day2) + QStringLiteral("天"));
        lastDay = buckets->text(day2);
        ++bucketCount;
    }
    if (buckets->failed())
        return buckets->error();
    addBucketColumn(grid, kind.bucketHeading, lastDay + QStringLiteral("天以上"));
    grid.setMergeRow(0, true);
    for (int c = 1; c <= 6; ++c)
        grid.setMergeCol(c, true);

    Command cmd(kind.procedure);
    cmd.addParameter(QStringLiteral("fdate"), ParamType::DateTime, 40, cutoff);
    cmd.addParameter(QStringLiteral("strSql"), ParamType::VarChar, 300, strSql);
    auto rs = cmd.execute(connection);
    if (!rs)
        return rs.error();
    GridLook::heading(grid, 0, 1);
    QStringList names{"fcustomerid", "fcustomeridNumber", "fcustomeridName", "fxyqx", "fxyed", "f1"};
    for (int b = 0; b < bucketCount; ++b)
        names << QStringLiteral("f%1").arg(b + 2);
    const auto fields = fieldIndexes(*rs, names); // a bucket the procedure does not deliver is an error
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    const QString cutoffText = cutoff.toString(Qt::ISODate);
    while (rs->next()) {
        QStringList cells{rs->text(f[0]), cutoffText,     rs->text(f[1]), rs->text(f[2]),
                          rs->text(f[3]), rs->text(f[4]), rs->text(f[5])};
        double aged = 0;
        for (int b = 0; b < bucketCount; ++b) {
            cells << rs->text(f[6 + b]);
            aged += rs->number(f[6 + b]);
        }
        // In cents: amounts are money, and a difference of doubles must not leave a trace of 1e-10.
        cells << numberToText(std::round((rs->number(f[5]) - aged) * 100) / 100);
        grid.addRow(cells);
        GridLook::dataRow(grid, grid.rows() - 1, 2, true);
    }
    if (rs->failed())
        return rs->error();

    const int lastData = grid.rows() - 1;
    if (lastData >= 2) {
        QList<int> sums;
        for (int c = 6; c < grid.cols(); ++c)
            sums << c;
        const int total = GridLook::totalRow(grid, QStringLiteral("合计"), sums, 2, lastData);
        const double balance = grid.number(total, 6);
        grid.addRow({QString(), kind.percentCaption});
        const int percent = grid.rows() - 1;
        GridLook::heading(grid, percent, percent);
        grid.setRowBackColor(percent, GridLook::totalBack);
        grid.setSummaryRow(percent);
        for (int c = 7; c < grid.cols(); ++c)
            grid.setText(percent, c,
                         balance == 0 ? QStringLiteral("0")
                                      : numberToText(grid.number(total, c) * 100 / balance));
    }
    for (int r = 2; r < grid.rows(); ++r)
        for (int c = 4; c < grid.cols(); ++c)
            if (grid.text(r, c).trimmed().isEmpty() || grid.number(r, c) == 0)
                grid.setText(r, c, QString());
    return DbStatus::success();
}

} // namespace tallow::MoneyAge
