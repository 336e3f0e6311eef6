/*
 * Lays out and fills the customer sales detail grid from one ColumnTable. The procedure
 * sp_GS_saleDetailByCustomer returns bill lines and customer subtotals together, told apart by
 * flevel. Bill lines are added as read. Subtotal rows are kept only when asked for, relabelled,
 * marked as summary rows and coloured. Their row numbers go to addTotalRow with the totalled
 * columns.
 */
#include "reports/customersales/customersaledetail.h"

#include "reports/customersales/customersalecriteria.h"
#include "reports/gridfill.h"
#include "session/displayformats.h"
#include "session/procedurecatalog.h"

namespace tallow::CustomerSaleDetail {

ColumnTable columns(int quantityDecimals)
{
    using A = CellAlignment;
    // The order must match the Col enum, because the fill and the grid address cells by those
    // positions.
    ColumnTable table{
        {.heading = "finterid", .field = "finterid", .width = 900, .alignment = A::General, .hidden = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "日期"),
         .field = "fdate",
         .width = 1150,
         .alignment = A::Center,
         .kind = ColumnKind::Date},
        {.heading = QT_TRANSLATE_NOOP("Column", "客户代码"),
         .field = "fcustomerNumber",
         .width = 1300,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "客户名称"),
         .field = "fcustomername",
         .width = 2900,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "业务员"), .field = "fempername", .width = 900}};
    table.append(saleItemColumns());
    table.append({.heading = QT_TRANSLATE_NOOP("Column", "单据编号"), .field = "fbillno", .width = 1250});
    table.append(saleFigureColumns(quantityDecimals));
    return table;
}

void setupGrid(FlexGrid &grid, int quantityDecimals)
{
    columns(quantityDecimals).layout(grid);
}

DbStatus fill(Connection &connection, FlexGrid &grid, const QString &condition, bool subtotals)
{
    auto rs = callCatalogued(connection, QStringLiteral("sp_GS_saleDetailByCustomer"), {condition});
    if (!rs)
        return rs.error();
    // The quantity decimals only change the display format, so 0 serves for finding and reading
    // the fields.
    const ColumnTable table = columns(0);
    const auto fields = table.fieldIndexes(*rs);
    const auto level = rs->field(u"flevel"); // 1000 for a bill line, else a customer's subtotal
    // Either lookup failing returns that error before any row is read.
    if (!fields || !level)
        return fields ? level.error() : fields.error();
    QSet<int> subtotalRows;
    GridRow cells;
    while (rs->next()) {
        // Subtotal records are skipped entirely when subtotals are off.
        const bool line = rs->integer(*level) == 1000;
        if (!line && !subtotals)
            continue;
        table.read(*rs, fields.value(), cells);
        // A subtotal row loses its date, and its customer code drops the last two characters and
        // gains "(小计)". For example, "A1001" becomes "A10(小计)"; a code shorter than two characters
        // leaves only the label.
        if (!line) {
            const QString code = cells.text(CustomerCode);
            cells.set(Date, QByteArrayView());
            cells.set(CustomerCode,
                      code.left(std::max<qsizetype>(0, code.size() - 2)) + QStringLiteral("(小计)"));
        }
        grid.addRow(cells);
        if (!line) {
            // Recorded so addTotalRow can tell these rows apart from the bill lines.
            subtotalRows.insert(grid.rows() - 1);
            grid.setSummaryRow(grid.rows() - 1, true);
            grid.setRowBackColor(grid.rows() - 1, subtotalColor);
        }
    }
    if (rs->failed())
        return rs->error();
    addTotalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计")), table.totalled(), 1, subtotalRows);
    return DbStatus::success();
}

} // namespace tallow::CustomerSaleDetail
