#include "moneyinfo.h"

#include "../../criteria/coderange.h"
#include "../gridfill.h"

namespace tallow::MoneyInfo {

const Kind &customers()
{
    static const Kind k{false,
                        QStringLiteral("frmCustMoneyInfoFind"),
                        QStringLiteral("frmCustMoneyInfoResult"),
                        QStringLiteral("客户应收款报表"),
                        QStringLiteral("客户代码："),
                        QStringLiteral("客户代码:"),
                        QStringLiteral("sp_GS_MoneyReport1"),
                        QStringLiteral("客户ID"),
                        QStringLiteral("客户"),
                        QStringLiteral("本期收款"),
                        1,
                        90};
    return k;
}

const Kind &suppliers()
{
    static const Kind k{true,
                        QStringLiteral("frmSuppMoneyInfoFind"),
                        QStringLiteral("frmSuppMoneyInfoResult"),
                        QStringLiteral("供应商应付款报表"),
                        QStringLiteral("供应商编码："),
                        QStringLiteral("供应商代码:"),
                        QStringLiteral("sp_GS_MoneyReportA1"),
                        QStringLiteral("供应商ID"),
                        QStringLiteral("供应商名称"),
                        QStringLiteral("本期付款"),
                        2,
                        91};
    return k;
}

QString condition(const QString &from, const QString &to)
{
    return rangeFragment(ranges::moneyParty, from, to);
}

QString rangeText(const QString &fromBox, const QString &toBox)
{
    const QString from = fromBox.trimmed(), to = toBox.trimmed();
    if (from.isEmpty() && to.isEmpty())
        return QStringLiteral(" 全部");
    if (from.isEmpty())
        return QStringLiteral(" 小于等于") + to;
    if (to.isEmpty())
        return QStringLiteral(" 大于等于") + from;
    return from + QStringLiteral("--") + to;
}

QString tipText(const Kind &kind, const QString &cutoffText, const QString &range)
{
    return QStringLiteral("截止日期: ") + cutoffText + QStringLiteral("\r\n") + kind.tipLabel + range;
}

void setupGrid(FlexGrid &grid, const Kind &kind)
{
    using A = CellAlignment;
    layoutGrid(grid, {{kind.idHeading, 900, A::General},
                      {kind.nameHeading, 3200, A::Left},
                      {QStringLiteral("期初余额"), 1700, A::Right},
                      {QStringLiteral("本期开票"), 1700, A::Right},
                      {kind.paidHeading, 1700, A::Right},
                      {QStringLiteral("期末结余"), 1700, A::Right}});
    grid.setColHidden(0, true);
    for (int c = 2; c <= 5; ++c)
        grid.setColFormat(c, QStringLiteral("#,##0.00"));
}

DbStatus fill(Connection &connection, FlexGrid &grid, const Kind &kind, const QDate &cutoff,
              const QString &strSql)
{
    Command cmd(kind.procedure);
    cmd.addParameter(QStringLiteral("fdate"), ParamType::DateTime, 40, cutoff);
    cmd.addParameter(QStringLiteral("strSql"), ParamType::VarChar, 300, strSql);
    auto rs = cmd.execute(connection);
    if (!rs)
        return rs.error();
    GridLook::heading(grid, 0, 0);
    const auto fields =
        fieldIndexes(*rs, {"fcustid", "fCustIdName", "famount1", "famount2", "famount3", "famount4"});
    if (!fields)
        return fields.error();
    while (rs->next()) {
        QStringList cells;
        for (int i : fields.value())
            cells << rs->text(i);
        grid.addRow(cells);
        GridLook::dataRow(grid, grid.rows() - 1, 1);
    }
    if (rs->failed())
        return rs->error();
    if (grid.rows() > 1)
        GridLook::totalRow(grid, QStringLiteral("合计"), {2, 3, 4, 5}, 1, grid.rows() - 1);
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 2; c < grid.cols(); ++c)
            if (grid.text(r, c) == QLatin1String("0"))
                grid.setText(r, c, QString());
    return DbStatus::success();
}

} // namespace tallow::MoneyInfo
