/*
 * Fills the current stock report. orderClause gives the sort for the item-first or warehouse-first
 * order, and condition closes the typed search text and appends the user's item rights. setupGrid
 * lays out thirteen columns, one of them hidden. fill runs sp_GS_timeStock with that condition and
 * writes one row per record, deriving a unit price from amount and base quantity. It then blanks
 * zero figures and adds a total of both quantities and the amount.
 */
#include "timestock.h"

#include "../../controls/numberformat.h"
#include "../../criteria/coderange.h"
#include "../../session/displayformats.h"
#include "../gridfill.h"

namespace tallow::TimeStock {

QString orderClause(Order order)
{
    switch (order) {
    case Order::ByItem:
        return QStringLiteral(" order by fItemNumber") +
               QStringLiteral(",fstockname,fDefaultUnitName,fStockPlaceNumber");
    case Order::ByStock:
        return QStringLiteral(" order by fStockname") +
               QStringLiteral(",fItemNumber,fDefaultUnitName,fStockPlaceNumber");
    case Order::None:
        break;
    }
    // Order::None yields an empty clause, so the text has no order by.
    return QString();
}

DbResult<QString> condition(Connection &connection, const QString &seekText, const QString &userId)
{
    QString text = seekText;
    // The closing bracket is added only to a non-empty search text. An empty text stays empty, and
    // only the rights clause is returned.
    if (!text.isEmpty())
        text += u')';
    auto rights = userRightsClause(connection, userId, QStringLiteral("fItemNumber"), true);
    if (!rights)
        return rights.error();
    return text + rights.value();
}

void setupGrid(FlexGrid &grid, int quantityDecimals, int priceDecimals, bool batch)
{
    using A = CellAlignment;
    // Wide enough for the headings and usual values; the user's own widths are restored over these.
    layoutGrid(grid, {{QString(), 900, A::General},
                      {"仓库", 1100, A::Left},
                      {"物料代码", 1300, A::Left},
                      {"物料名称", 1900, A::Left},
                      {"规格型号", 1500, A::Left},
                      {"仓位", 800, A::Left},
                      {"批次号", 1500, A::Left},
                      {"数量（基本）", 1400, A::Right},
                      {"计量单位（基本）", 1750, A::Left},
                      {"数量（辅助）", 1400, A::Right},
                      {"计量单位（辅助）", 1750, A::Left},
                      {"单价", 1300, A::Right},
                      {"金额", 1900, A::Right}});
    grid.setColHidden(0, true);
    grid.setColHidden(6, !batch);
    grid.setColFormat(7, quantityFormat(quantityDecimals));
    grid.setColFormat(9, quantityFormat(quantityDecimals));
    grid.setColFormat(11, priceFormat(priceDecimals));
    grid.setColFormat(12, QStringLiteral("#,###.##"));
}

DbStatus fill(Connection &connection, FlexGrid &grid, const QString &strSql, bool batch)
{
    GridLook::heading(grid, 0, 0);
    Command cmd(QStringLiteral("sp_GS_timeStock"));
    cmd.addParameter(QStringLiteral("strSql"), ParamType::VarChar, 1000, strSql);
    // intType 1 asks the procedure for batch rows. fbatchno is read only in that case.
    cmd.addParameter(QStringLiteral("intType"), ParamType::BigInt, 10, batch ? 1 : 0);
    auto rs = cmd.execute(connection);
    if (!rs)
        return rs.error();
    // Name i feeds cell i for cells 0 to 5. fbatchno, appended as f[11], feeds cell 6, f[6] to
    // f[9] land in cells 7 to 10, and f[10] lands in cell 12.
    QStringList names{"fstockname", "fStockName",        "fItemNumber", "fItemName",
                      "fmodel",     "fStockPlaceName",   "fqty3",       "fDefaultUnitName",
                      "fqty4",      "fDefaultUnitName1", "famount"};
    if (batch)
        names << QStringLiteral("fbatchno");
    const auto fields = fieldIndexes(*rs, names);
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    while (rs->next()) {
        const double qty = rs->number(f[6]);
        // The price is amount over base quantity: an amount of 250 over a quantity of 100 gives
        // 2.5. A zero quantity leaves the price empty instead of dividing by zero.
        const QString price = qty == 0 ? QString() : numberToText(rs->number(f[10]) / qty);
        const QStringList cells{rs->text(f[0]),
                                rs->text(f[1]),
                                rs->text(f[2]),
                                rs->text(f[3]),
                                rs->text(f[4]),
                                rs->text(f[5]),
                                batch ? rs->text(f[11]) : QString(),
                                rs->text(f[6]),
                                rs->text(f[7]),
                                rs->text(f[8]),
                                rs->text(f[9]),
                                price,
                                rs->text(f[10])};
        grid.addRow(cells);
        const int row = grid.rows() - 1;
        GridLook::dataRow(grid, row, 1);
    }
    if (rs->failed())
        return rs->error();

    const int lastData = grid.rows() - 1;
    for (int r = 1; r <= lastData; ++r) {
        // Every column from 7 on is checked, but only numeric text is blanked. The unit name
        // columns 8 and 10 therefore keep their words.
        for (int c = 7; c < grid.cols(); ++c) {
            const QString t = grid.text(r, c);
            if (isNumericText(t) && textToNumber(t) == 0)
                grid.setText(r, c, QString());
        }
    }
    // No total row is added when there are no data rows. The total sums the base quantity, the
    // auxiliary quantity and the amount, but not the price.
    if (lastData >= 1)
        GridLook::totalRow(grid, QStringLiteral("合计："), {7, 9, 12}, 1, lastData);
    return DbStatus::success();
}

} // namespace tallow::TimeStock
