#include "customersalesum.h"

#include "../../session/displayformats.h"
#include "../gridfill.h"

namespace tallow::CustomerSaleSum {

void setupGrid(FlexGrid &grid, int quantityDecimals)
{
    using A = CellAlignment;
    layoutGrid(grid, {{"finterid", 900, A::General},
                      {"客户代码", 1300, A::Center},
                      {"客户名称", 2900, A::Left},
                      {"产品代码", 1250, A::Left},
                      {"产品名称", 1800, A::Left},
                      {"规格型号", 1500, A::Left},
                      {"销售数量", 1300, A::Right},
                      {"计量单位", 900, A::Left},
                      {"销售金额", 1900, A::Right}});
    grid.setColHidden(0, true);
    grid.setColFormat(6, quantityFormat(quantityDecimals));
    grid.setColFormat(8, QStringLiteral("#,###0.00"));
}

DbStatus fill(Connection &connection, FlexGrid &grid, const QString &condition)
{
    Command cmd(QStringLiteral("sp_GS_saleSumByCustomer"));
    cmd.addParameter(QStringLiteral("strSql"), ParamType::VarChar, 500, condition);
    auto rs = cmd.execute(connection);
    if (!rs)
        return rs.error();
    const auto fields =
        fieldIndexes(*rs, {"fcustomerNumber", "fcustomerNumber", "fcustomername", "fitemNumber", "fitemname",
                           "fmodel", "fqty", "funitname", "famounttax"});
    if (!fields)
        return fields.error();
    while (rs->next()) {
        QStringList cells;
        for (int i : fields.value())
            cells << rs->text(i);
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();
    addTotalRow(grid, QStringLiteral("合计"), {6, 8}, 1);
    return DbStatus::success();
}

} // namespace tallow::CustomerSaleSum
