/*
 * Builds and fills the stock level comparison. sql picks the batch view or the plain view, then
 * adds the item range, the rights clause and the sort. columns lays out eight columns; without
 * batches, the batch column is hidden and bound to no field. fill runs the query and flags each
 * row against its minimum and maximum, optionally keeping only flagged rows. It also joins the
 * name and model, rounds the quantities, and adds a total row and a timed status line.
 */
#include "reports/notice/notice.h"

#include "controls/numberformat.h"
#include "criteria/coderange.h"
#include "reports/gridfill.h"
#include "session/displayformats.h"
#include "session/monthendbalances.h"

#include <QElapsedTimer>

#include <cmath>

namespace tallow::Notice {

QString sql(const Criteria &c, const QString &rights)
{
    // With batches, the query reads vGNotice1 and sorts by item and then batch; otherwise it reads
    // vGNotice and sorts by item only.
    QString text = c.batches ? QStringLiteral("select * from vGNotice1 where 1=1 ")
                             : QStringLiteral("select * from vGNotice where 1=1 ");
    text += rangeFragment(ranges::noticeItem, c.itemFrom, c.itemTo);
    text += rights;
    // An item's batches in batch order, so that every backend lists tied rows alike.
    return text + QStringLiteral(" order by fItemNumber") +
           (c.batches ? QStringLiteral(",fbatchno") : QString());
}

ColumnTable columns(bool batches, int quantityDecimals)
{
    using A = CellAlignment;
    auto quantity = [&](const char *heading, const char *field, int width) {
        return figure({.heading = QString::fromUtf8(heading),
                       .field = QString::fromLatin1(field),
                       .width = width,
                       .format = quantityFormat(quantityDecimals)});
    };
    // Only fQty is totalled. The name column has no field; fill writes it from fItemName and
    // fmodel.
    return {
        {.heading = {}, .width = 300, .alignment = A::General, .hidden = true, .key = "mark"},
        {.heading = QT_TRANSLATE_NOOP("Column", "存货代码"),
         .field = "fItemNumber",
         .width = 1300,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "存货名称及规格型号"), .width = 3200, .key = "itemNameModel"},
        {.heading = QT_TRANSLATE_NOOP("Column", "批次号"),
         .field = batches ? "fbatchno" : "",
         .width = 1500,
         .alignment = A::Right,
         .hidden = !batches,
         .key = "fbatchno"},
        quantity(QT_TRANSLATE_NOOP("Column", "最低库存"), "fminQty", 1200),
        quantity(QT_TRANSLATE_NOOP("Column", "最高库存"), "fMaxQty", 1200),
        figure({.heading = QT_TRANSLATE_NOOP("Column", "实存数量"),
                .field = "fQty",
                .width = 1350,
                .format = quantityFormat(quantityDecimals),
                .totalled = true}),
        {.heading = QT_TRANSLATE_NOOP("Column", "基本计量单位"), .field = "fDefaultUnitName", .width = 1300}};
}

DbResult<Outcome> fill(Connection &connection, FlexGrid &grid, const Criteria &c, const QString &userId,
                       int n)
{
    // Stock balances are prepared before the clock starts, so the time shown covers the rights
    // query and the fetch but not this step.
    prepareStockBalances(connection);
    QElapsedTimer clock; // the time the figures took, shown to the user
    clock.start();
    auto rights = userRightsClause(connection, userId, QStringLiteral("fItemNumber"), false);
    if (!rights)
        return rights.error();
    auto rs = connection.query(sql(c, rights.value()));
    if (!rs)
        return rs.error();
    const ColumnTable table = columns(c.batches, n);
    table.layout(grid);
    grid.setRowHeight(0, 300);
    grid.setFixedAlignment(Unit, CellAlignment::General);
    const auto fields = table.fieldIndexes(*rs);
    const auto nameFields = fieldIndexes(*rs, {"fItemName", "fmodel"});
    // When both lookups fail, the column table's error is the one returned.
    if (!fields || !nameFields)
        return fields ? nameFields.error() : fields.error();
    const QList<int> &f = fields.value();
    // Quantities are rounded to n decimals. With n = 2, 3.14159 becomes round(314.159) / 100 =
    // 3.14. A negative n is treated as 0.
    const double scale = std::pow(10.0, std::max(0, n));
    Outcome out;
    GridRow cells;
    QByteArray model;
    while (rs->next()) {
        // Out of range at either level, both bounds included; a null compares false.
        const bool known = !rs->isNull(f[Quantity]);
        const double qty = rs->number(f[Quantity]);
        // With a quantity of 5 and a minimum of 5, the row is low. A null quantity sets neither
        // flag, so with limitsOnly such a row is skipped.
        const bool low = known && !rs->isNull(f[MinQty]) && qty <= rs->number(f[MinQty]);
        const bool high = known && !rs->isNull(f[MaxQty]) && qty >= rs->number(f[MaxQty]);
        if (!low && !high && c.limitsOnly)
            continue;
        table.read(*rs, f, cells);
        QByteArray &name = cells.cell(ItemName); // 名称(规格)
        name.truncate(0);
        rs->appendText(nameFields->at(0), name);
        model.truncate(0);
        rs->appendText(nameFields->at(1), model);
        // A name "Bolt" with model "M6" becomes "Bolt(M6)"; an empty model adds nothing.
        if (!model.isEmpty())
            name.append('(').append(model).append(')');
        for (int col : {MinQty, MaxQty, Quantity})
            cells.setNumber(col, std::round(rs->number(f[col]) * scale) / scale);
        grid.addRow(cells);
        if (low || high)
            grid.setRowForeColor(grid.rows() - 1, GridColor(255, 0, 0));
        ++out.rows;
    }
    if (rs->failed())
        return rs->error();
    // The total row is added even when no row passed the filter.
    addTotalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计：")), table.totalled(), 1);
    // Elapsed milliseconds become seconds at two decimals: 1234 ms gives round(123.4) / 100 =
    // 1.23, printed as 1.230.
    const double seconds = std::round(double(clock.elapsed()) / 10.0) / 100.0;
    out.statusLine = QStringLiteral("共计:%1条信息,(取数时间%2秒)").arg(out.rows).arg(seconds, 0, 'f', 3);
    return out;
}

} // namespace tallow::Notice
