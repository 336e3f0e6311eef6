/*
 * Serves two report kinds, a period summary and a daily report, through one stored-procedure call.
 * `condition` builds the range and rights fragment that `fill` passes in as `strSql`. The receipt
 * and issue type lists depend on whether stock counts are included. `setupGrid` must use the same
 * `byWarehouse` value as `fill`, because both place the warehouse column at 2 and shift the later
 * columns by one. `fill` also drops rows by the chosen options and adds a total row.
 */
#include "inoutsum.h"

#include "../../criteria/coderange.h"
#include "../../session/displayformats.h"
#include "../gridfill.h"

namespace tallow::InOutSum {

// The period-summary kind: its daily flag is false, so `fill` reads `fislock` and totals all six
// quantity columns.
const Kind &summary()
{
    static const Kind k{false,
                        QStringLiteral("frmInOutSumReportFind"),
                        QStringLiteral("frmInOutSumReportResult"),
                        QStringLiteral("收发存汇总表"),
                        QStringLiteral("日期："),
                        QStringLiteral("sp_GS_sumInOutReport"),
                        QStringLiteral("fqj"),
                        QStringLiteral("期间"),
                        {QStringLiteral("上期结存"), QStringLiteral("本期收入"), QStringLiteral("本期发出"),
                         QStringLiteral("期末结存")},
                        133};
    return k;
}

// The daily kind: its daily flag makes `fill` skip the locked-item test and total only the four
// movement columns.
const Kind &daily()
{
    static const Kind k{true,
                        QStringLiteral("frmInOutDailyReportFind"),
                        QStringLiteral("frmInOutDailyReportResult"),
                        QStringLiteral("收发存日报表"),
                        QStringLiteral("截止日期："),
                        QStringLiteral("sp_GS_DailyInOutReport"),
                        QStringLiteral("fdate"),
                        QStringLiteral("日期"),
                        {QStringLiteral("昨日结存"), QStringLiteral("今日收入"), QStringLiteral("今日发出"),
                         QStringLiteral("今日结存")},
                        130};
    return k;
}

// Maps a 1-based check number to its option. The daily list has no locked-items box, so, for
// example, `Check4` is `lockedItems` on the summary but `hideNoMovement` on the daily report.
// Numbers out of range give null.
bool *optionOf(Options &o, const Kind &kind, int n)
{
    bool *summaryBoxes[] = {nullptr,        &o.byWarehouse,    &o.transfers,      &o.stockCounts,
                            &o.lockedItems, &o.hideNoMovement, &o.hideZeroBalance};
    bool *dailyBoxes[] = {nullptr,        &o.byWarehouse,    &o.transfers,
                          &o.stockCounts, &o.hideNoMovement, &o.hideZeroBalance};
    if (n < 1 || n > checkCount(kind))
        return nullptr;
    return kind.daily ? dailyBoxes[n] : summaryBoxes[n];
}

QString checkCaption(const Kind &kind, int n)
{
    static const QStringList summaryCaptions{QString(),
                                             QStringLiteral("按仓库汇总"),
                                             QStringLiteral("包含仓库调拨单"),
                                             QStringLiteral("包含库存盘点单据"),
                                             QStringLiteral("包含禁用物料"),
                                             QStringLiteral("本期未发生不显示"),
                                             QStringLiteral("余额为零不显示")};
    static const QStringList dailyCaptions{QString(),
                                           QStringLiteral("按仓库汇总"),
                                           QStringLiteral("包含仓库调拨单"),
                                           QStringLiteral("包含库存盘点单据"),
                                           QStringLiteral("当日未发生不显示"),
                                           QStringLiteral("结余为零不显示")};
    // `value` returns an empty caption for an index out of range.
    return (kind.daily ? dailyCaptions : summaryCaptions).value(n);
}

QString receiptTypes(bool stockCounts)
{
    // The lists keep a comma at both ends. Including stock counts adds code 6 to the receipts and
    // code 5 to the issues, the stock-gain and stock-loss codes in the detail report.
    return stockCounts ? QStringLiteral(",1,2,7,6,") : QStringLiteral(",1,2,7,");
}

QString issueTypes(bool stockCounts)
{
    return stockCounts ? QStringLiteral(",3,4,8,5,") : QStringLiteral(",3,4,8,");
}

DbResult<QString> condition(Connection &connection, const QString &te0, const QString &te1,
                            const QString &te3, const QString &te2, const QString &userId)
{
    const QString ranges =
        rangeFragment(ranges::inOutItem, te0, te1) + rangeFragment(ranges::inOutWarehouse, te3, te2);
    // The rights clause is built on `b.fnumber`.
    auto rights = userRightsClause(connection, userId, QStringLiteral("b.fnumber"), false);
    if (!rights)
        return rights.error();
    return ranges + rights.value();
}

namespace {
// The six quantity columns of a layout.
QList<int> quantityColumns(bool byWarehouse)
{
    // With a warehouse column at 2, the four movement columns and the min/max columns each move
    // one to the right.
    return byWarehouse ? QList<int>{6, 7, 8, 9, 11, 12} : QList<int>{5, 6, 7, 8, 10, 11};
}

// The columns summed into the total row: the daily report leaves out the stock levels.
QList<int> totalledColumns(const Kind &kind, bool byWarehouse)
{
    const QList<int> all = quantityColumns(byWarehouse);
    return kind.daily ? all.mid(0, 4) : all;
}
} // namespace

void setupGrid(FlexGrid &grid, const Kind &kind, bool byWarehouse, int quantityDecimals)
{
    using A = CellAlignment;
    // The period field fills both column 0, which is hidden, and column 1.
    QList<ColumnSpec> columns{{kind.periodHeading, 900, A::General}, {kind.periodHeading, 1250, A::General}};
    if (byWarehouse)
        columns.append({QStringLiteral("仓库名称"), 1300, A::Left});
    columns.append({{QStringLiteral("物料代码"), 1300, A::Left},
                    {QStringLiteral("物料名称"), 1900, A::Left},
                    {QStringLiteral("规格型号"), 1500, A::Left},
                    {kind.movementHeadings[0], 1300, A::Right},
                    {kind.movementHeadings[1], 1300, A::Right},
                    {kind.movementHeadings[2], 1300, A::Right},
                    {kind.movementHeadings[3], 1300, A::Right},
                    {QStringLiteral("默认计量单位"), 1400, A::Left},
                    {QStringLiteral("最低库存"), 1200, A::Right},
                    {QStringLiteral("最高库存"), 1200, A::Right}});
    layoutGrid(grid, columns);
    grid.setColHidden(0, true);
    for (int c : quantityColumns(byWarehouse))
        grid.setColFormat(c, amountFormat(quantityDecimals)); // "#,###" and optional decimals
}

DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind, const QDate &date, const Options &o,
              const QString &strSql)
{
    Command cmd(kind.procedure);
    cmd.addParameter(QStringLiteral("fdate"), ParamType::DateTime, 40, date);
    cmd.addParameter(QStringLiteral("inStr"), ParamType::VarChar, 30, receiptTypes(o.stockCounts));
    cmd.addParameter(QStringLiteral("outStr"), ParamType::VarChar, 30, issueTypes(o.stockCounts));
    cmd.addParameter(QStringLiteral("intType1"), ParamType::BigInt, 10, o.byWarehouse ? 1 : 0);
    cmd.addParameter(QStringLiteral("intType2"), ParamType::BigInt, 10, o.transfers ? 1 : 0);
    cmd.addParameter(QStringLiteral("strSql"), ParamType::VarChar, 1000, strSql);
    auto rs = cmd.execute(connection);
    if (!rs)
        return rs.error();
    // The names follow `setupGrid`'s column order, so each field index lands in its column.
    QStringList names{kind.periodField, kind.periodField};
    if (o.byWarehouse)
        names << QStringLiteral("fStockname");
    names << QStringList{"fItemNumber", "fitemName", "fmodel",           "fqty1",   "fqty2",
                         "fqty3",       "fqty4",     "fMeasureUnitName", "fMinQty", "fMaxQty"};
    const auto fields = fieldIndexes(*rs, names);
    if (!fields)
        return fields.error();
    // The daily report does not read fislock: it lists disabled items always.
    const auto tests =
        fieldIndexes(*rs, {kind.daily ? QStringLiteral("fqty2") : QStringLiteral("fislock"),
                           QStringLiteral("fqty2"), QStringLiteral("fqty3"), QStringLiteral("fqty4")});
    if (!tests)
        return tests.error();
    const QList<int> &t = tests.value();
    // A null in a tested field never hides the row.
    auto is = [&](int field, double value) { return !rs->isNull(field) && rs->number(field) == value; };
    // A row is skipped for any of three reasons: it is locked, it has no receipts and no issues,
    // or its closing quantity is zero.
    while (rs->next()) {
        if (!kind.daily && is(t[0], 1) && !o.lockedItems)
            continue;
        if (o.hideNoMovement && is(t[2], 0) && is(t[1], 0))
            continue;
        if (o.hideZeroBalance && is(t[3], 0))
            continue;
        QStringList cells;
        for (int i : fields.value())
            cells << rs->text(i);
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();
    // The total row is added even when no data rows were added.
    addTotalRow(grid, QStringLiteral("合计"), totalledColumns(kind, o.byWarehouse), 1);
    // Cells whose text is exactly "0" are blanked, from column 5 onward in every row below the
    // header.
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 5; c < grid.cols(); ++c)
            if (grid.text(r, c) == QLatin1String("0"))
                grid.setText(r, c, QString());
    return DbStatus::success();
}

} // namespace tallow::InOutSum
