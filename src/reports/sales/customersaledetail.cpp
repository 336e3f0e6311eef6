/*
 * Lists sales per customer with optional level subtotals. `setupGrid` lays out twelve columns,
 * with column 0 hidden and formats on quantity and amount. `fill` passes the condition text to the
 * stored procedure and reads each record. A record whose flevel is 1000 becomes a line row; any
 * other record becomes a subtotal row, but only when subtotals are asked for. A total row over
 * quantity and amount is then added, with the subtotal rows passed to `addTotalRow`.
 */
#include "customersaledetail.h"

#include "../../session/displayformats.h"
#include "../gridfill.h"

namespace tallow::CustomerSaleDetail {

void setupGrid(FlexGrid &grid, int quantityDecimals)
{
    using A = CellAlignment;
    layoutGrid(grid, {{"finterid", 900, A::General},
                      {"日期", 1150, A::Center},
                      {"客户代码", 1300, A::Left},
                      {"客户名称", 2900, A::Left},
                      {"业务员", 900, A::Left},
                      {"产品代码", 1250, A::Left},
                      {"产品名称", 1800, A::Left},
                      {"规格型号", 1500, A::Left},
                      {"单据编号", 1250, A::Left},
                      {"销售数量", 1300, A::Right},
                      {"计量单位", 900, A::Left},
                      {"销售金额", 1900, A::Right}});
    grid.setColHidden(0, true);
    // Column 9 is the quantity and takes the session's decimals; column 11 is the amount, shown to
    // the cent.
    grid.setColFormat(9, quantityFormat(quantityDecimals));
    grid.setColFormat(11, QStringLiteral("#,###0.00"));
}

DbStatus fill(Connection &connection, FlexGrid &grid, const QString &condition, bool subtotals)
{
    Command cmd(QStringLiteral("sp_GS_saleDetailByCustomer"));
    cmd.addParameter(QStringLiteral("strSql"), ParamType::VarChar, 500, condition);
    auto rs = cmd.execute(connection);
    if (!rs)
        return rs.error();
    // The order of this list sets the `f` indexes: `f[1]` is flevel, used only to tell line rows
    // apart, and `f[4]` to `f[12]` fill grid columns 3 to 11.
    const auto fields = fieldIndexes(*rs, {"finterid", "flevel", "fdate", "fcustomerNumber", "fcustomername",
                                           "fempername", "fitemNumber", "fitemname", "fmodel", "fbillno",
                                           "fqty", "funitname", "famounttax"});
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    QSet<int> subtotalRows;
    while (rs->next()) {
        const bool line = rs->integer(f[1]) == 1000;
        if (!line && !subtotals)
            continue;
        QStringList cells{rs->text(f[0])};
        if (line) {
            cells << rs->text(f[2]) << rs->text(f[3]);
        } else {
            // A subtotal row has a blank date and drops the code's last two characters before
            // adding "(小计)"; for example, "ABC12" becomes "ABC(小计)". A code shorter than two
            // characters gives just "(小计)".
            const QString code = rs->text(f[3]);
            cells << QString()
                  << code.left(std::max<qsizetype>(0, code.size() - 2)) + QStringLiteral("(小计)");
        }
        for (int i = 4; i < 13; ++i)
            cells << rs->text(f[i]);
        grid.addRow(cells);
        // Subtotal rows are marked as summary rows, given a back colour and collected for
        // `addTotalRow`.
        if (!line) {
            subtotalRows.insert(grid.rows() - 1);
            grid.setSummaryRow(grid.rows() - 1);
            grid.setRowBackColor(grid.rows() - 1, subtotalColor);
        }
    }
    if (rs->failed())
        return rs->error();
    addTotalRow(grid, QStringLiteral("合计"), {9, 11}, 1, subtotalRows);
    return DbStatus::success();
}

} // namespace tallow::CustomerSaleDetail
