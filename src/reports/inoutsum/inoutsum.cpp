/*
 * Defines the two report kinds and the pieces both reports share: the check box mapping and
 * captions, the bill type lists, the filter text, the column table and the grid fill. A caller
 * takes a Kind from summary() or daily(), builds the filter with condition, lays out headings with
 * setupGrid and then calls fill. fill runs the kind's stored procedure, drops rows by the Options,
 * appends a total row and blanks zeros. The same ColumnTable from columns gives both the grid
 * layout and the field indexes fill reads records through, so layout and data stay in step.
 */
#include "reports/inoutsum/inoutsum.h"

#include "criteria/coderange.h"
#include "reports/gridfill.h"
#include "session/displayformats.h"
#include "session/monthendbalances.h"
#include "session/procedurecatalog.h"

namespace tallow::InOutSum {

const Kind &summary()
{
    // Built on the first call only; the returned reference stays valid for the rest of the
    // program, which lets dialogs and headless reports hold a Kind by reference. The last value,
    // 133, is the reportTypeId.
    static const Kind k{ReportKey::InOutSum,
                        false,
                        QStringLiteral("frmInOutSumReportFind"),
                        QStringLiteral("frmInOutSumReportResult"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "收发存汇总表")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "日期：")),
                        QStringLiteral("sp_GS_sumInOutReport"),
                        QStringLiteral("fqj"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "期间")),
                        {QStringLiteral(QT_TRANSLATE_NOOP("Column", "上期结存")),
                         QStringLiteral(QT_TRANSLATE_NOOP("Column", "本期收入")),
                         QStringLiteral(QT_TRANSLATE_NOOP("Column", "本期发出")),
                         QStringLiteral(QT_TRANSLATE_NOOP("Column", "期末结存"))},
                        133};
    return k;
}

const Kind &daily()
{
    // The daily kind differs in its procedure, its period field fdate, its per-day headings and
    // its reportTypeId of 130.
    static const Kind k{ReportKey::InOutDaily,
                        true,
                        QStringLiteral("frmInOutDailyReportFind"),
                        QStringLiteral("frmInOutDailyReportResult"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "收发存日报表")),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "截止日期：")),
                        QStringLiteral("sp_GS_DailyInOutReport"),
                        QStringLiteral("fdate"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Column", "日期")),
                        {QStringLiteral(QT_TRANSLATE_NOOP("Column", "昨日结存")),
                         QStringLiteral(QT_TRANSLATE_NOOP("Column", "今日收入")),
                         QStringLiteral(QT_TRANSLATE_NOOP("Column", "今日发出")),
                         QStringLiteral(QT_TRANSLATE_NOOP("Column", "今日结存"))},
                        130};
    return k;
}

bool *optionOf(Options &o, const Kind &kind, int n)
{
    // Slot 0 is nullptr so that n equals the Check number. Example: n = 4 gives &o.lockedItems for
    // the summary but &o.hideNoMovement for the daily report, which has no locked-item box.
    bool *summaryBoxes[] = {nullptr,        &o.byWarehouse,    &o.transfers,      &o.stockCounts,
                            &o.lockedItems, &o.hideNoMovement, &o.hideZeroBalance};
    bool *dailyBoxes[] = {nullptr,        &o.byWarehouse,    &o.transfers,
                          &o.stockCounts, &o.hideNoMovement, &o.hideZeroBalance};
    // Guards both arrays: the daily array has 6 entries and the summary array 7, one more than
    // each checkCount.
    if (n < 1 || n > checkCount(kind))
        return nullptr;
    return kind.daily ? dailyBoxes[n] : summaryBoxes[n];
}

QString checkCaption(const Kind &kind, int n)
{
    static const QStringList summaryCaptions{QString(),
                                             QStringLiteral(QT_TRANSLATE_NOOP("Report", "按仓库汇总")),
                                             QStringLiteral(QT_TRANSLATE_NOOP("Report", "包含仓库调拨单")),
                                             QStringLiteral(QT_TRANSLATE_NOOP("Report", "包含库存盘点单据")),
                                             QStringLiteral(QT_TRANSLATE_NOOP("Report", "包含禁用物料")),
                                             QStringLiteral(QT_TRANSLATE_NOOP("Report", "本期未发生不显示")),
                                             QStringLiteral(QT_TRANSLATE_NOOP("Report", "余额为零不显示"))};
    static const QStringList dailyCaptions{QString(),
                                           QStringLiteral(QT_TRANSLATE_NOOP("Report", "按仓库汇总")),
                                           QStringLiteral(QT_TRANSLATE_NOOP("Report", "包含仓库调拨单")),
                                           QStringLiteral(QT_TRANSLATE_NOOP("Report", "包含库存盘点单据")),
                                           QStringLiteral(QT_TRANSLATE_NOOP("Report", "当日未发生不显示")),
                                           QStringLiteral(QT_TRANSLATE_NOOP("Report", "结余为零不显示"))};
    // QStringList::value returns an empty string for an n outside the list, so no range check is
    // needed here.
    return (kind.daily ? dailyCaptions : summaryCaptions).value(n);
}

QString receiptTypes(bool stockCounts)
{
    // The leading and trailing commas are part of the list passed to the procedure; stock counts
    // add type 6 to receipts, as issueTypes adds type 5 to issues.
    return stockCounts ? QStringLiteral(",1,2,7,6,") : QStringLiteral(",1,2,7,");
}

QString issueTypes(bool stockCounts)
{
    return stockCounts ? QStringLiteral(",3,4,8,5,") : QStringLiteral(",3,4,8,");
}

DbResult<QString> condition(Connection &connection, const QString &te0, const QString &te1,
                            const QString &te3, const QString &te2, const QString &userId)
{
    // The item range runs from te0 to te1 and the warehouse range from te3 to te2; the parameter
    // names follow the control indexes.
    const QString ranges =
        rangeFragment(ranges::inOutItem, te0, te1) + rangeFragment(ranges::inOutWarehouse, te3, te2);
    // The rights clause is appended after the ranges, and a failed lookup fails the whole
    // condition instead of returning the ranges alone.
    auto rights = userRightsClause(connection, userId, QStringLiteral("b.fnumber"), false);
    if (!rights)
        return rights.error();
    return ranges + rights.value();
}

ColumnTable columns(const Kind &kind, bool byWarehouse, int quantityDecimals)
{
    using A = CellAlignment;
    // Every quantity column blanks zero cells; totalled decides whether the column is summed into
    // the total row.
    auto quantity = [&](const QString &heading, const char *field, int width, bool totalled) {
        return figure({.heading = heading,
                       .field = QString::fromLatin1(field),
                       .width = width,
                       .format = amountFormat(quantityDecimals), // "#,###" and optional decimals
                       .totalled = totalled,
                       .blankZero = true});
    };
    // The period field appears twice: first as a hidden column keyed "mark", then as the visible
    // period column.
    ColumnTable table{
        {.heading = kind.periodHeading,
         .field = kind.periodField,
         .width = 900,
         .alignment = A::General,
         .hidden = true,
         .key = "mark"},
        {.heading = kind.periodHeading, .field = kind.periodField, .width = 1250, .alignment = A::General}};
    // The warehouse name follows the visible period, which takes the by-warehouse layout from 12
    // columns to 13.
    if (byWarehouse)
        table.append(
            {.heading = QT_TRANSLATE_NOOP("Column", "仓库名称"), .field = "fStockname", .width = 1300});
    for (const Column &c :
         {Column{.heading = QT_TRANSLATE_NOOP("Column", "物料代码"),
         .field = "fItemNumber",
         .width = 1300,
         .rowKey = true},
          Column{.heading = QT_TRANSLATE_NOOP("Column", "物料名称"),
          .field = "fitemName",
          .width = 1900,
          .rowKey = true},
          Column{.heading = QT_TRANSLATE_NOOP("Column", "规格型号"), .field = "fmodel", .width = 1500},
          quantity(kind.movementHeadings[0], "fqty1", 1300, true),
          quantity(kind.movementHeadings[1], "fqty2", 1300, true),
          quantity(kind.movementHeadings[2], "fqty3", 1300, true),
          quantity(kind.movementHeadings[3], "fqty4", 1300, true),
          Column{.heading = QT_TRANSLATE_NOOP("Column", "默认计量单位"),
          .field = "fMeasureUnitName",
          .width = 1400},
          quantity(QStringLiteral(QT_TRANSLATE_NOOP("Column", "最低库存")), "fMinQty", 1200, !kind.daily),
          quantity(QStringLiteral(QT_TRANSLATE_NOOP("Column", "最高库存")), "fMaxQty", 1200, !kind.daily)})
        table.append(c);
    // The warehouse by its code, which a row's drill-down carries (a name may be taken twice, and a
    // deleted warehouse has none): hidden, last, so that no other column moves.
    if (byWarehouse)
        table.append({.heading = QT_TRANSLATE_NOOP("Column", "仓库代码"),
                      .field = "fStockNumber",
                      .width = 1000,
                      .hidden = true});
    return table;
}

void setupGrid(FlexGrid &grid, const Kind &kind, bool byWarehouse, int quantityDecimals)
{
    // Lays out the heading row only; data rows come from fill.
    columns(kind, byWarehouse, quantityDecimals).layout(grid);
}

DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind, const QDate &date, const Options &o,
              const QString &strSql)
{
    // prepareStockBalances runs on this connection before every call of the procedure.
    prepareStockBalances(connection);
    // Parameters in order: the date, the receipt and issue type lists, the by-warehouse and
    // transfer flags as 0 or 1, and the filter text.
    auto rs = callCatalogued(connection, kind.procedure,
                             {date, receiptTypes(o.stockCounts), issueTypes(o.stockCounts),
                              o.byWarehouse ? 1 : 0, o.transfers ? 1 : 0, strSql});
    if (!rs)
        return rs.error();
    // Built with the same by-warehouse choice as setupGrid so the fields it reads land in the
    // grid's columns.
    const ColumnTable table = columns(kind, o.byWarehouse, 0);
    const auto fields = table.fieldIndexes(*rs);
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
    GridRow cells;
    while (rs->next()) {
        // A summary row with fislock = 1 is skipped unless lockedItems is set.
        if (!kind.daily && is(t[0], 1) && !o.lockedItems)
            continue;
        // Dropped only when receipts (fqty2) and issues (fqty3) are both zero.
        if (o.hideNoMovement && is(t[2], 0) && is(t[1], 0))
            continue;
        // fqty4 is the closing balance, the fourth movement column.
        if (o.hideZeroBalance && is(t[3], 0))
            continue;
        table.read(*rs, fields.value(), cells);
        table.blankZeros(cells);
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();
    addTotalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计")), table.totalled(), 1);
    // The range is the last row alone, the total row just added; std::max keeps heading row 0 out
    // of it.
    table.blankZeros(grid, std::max(1, grid.rows() - 1), grid.rows() - 1); // the total row
    return DbStatus::success();
}

} // namespace tallow::InOutSum
