/*
 * Builds and runs the goods in/out detail report. `sql` turns the criteria into a query on
 * vGoodsInOutDetail, filtered by the ticked bill kinds, the dates, the item and warehouse ranges
 * and the user's rights clause. `fill` lays out a 16-column grid with two header rows and adds one
 * row per record. Receipts go in columns 8–11 and issues in 12–15, chosen by the bill type code. A
 * total row is added when there is any data.
 */
#include "goodsdetail.h"

#include "../../criteria/coderange.h"
#include "../../session/displayformats.h"
#include "../gridfill.h"

namespace tallow::GoodsDetail {

// The order of this array is the index used by `Criteria::kinds` and by the `chk(i)` controls, so
// it is not the code order. For example, `chk(6)` selects code 9.
const std::array<BillKind, 9> &billKinds()
{
    static const std::array<BillKind, 9> kinds{{{QStringLiteral("采购入库单"), 1},
                                                {QStringLiteral("销售出库单"), 4},
                                                {QStringLiteral("其它入库单"), 7},
                                                {QStringLiteral("其它出库单"), 8},
                                                {QStringLiteral("盘盈单"), 6},
                                                {QStringLiteral("盘亏单"), 5},
                                                {QStringLiteral("仓库调拨单"), 9},
                                                {QStringLiteral("生产领料"), 3},
                                                {QStringLiteral("产成品入库"), 2}}};
    return kinds;
}

// Maps a bill type code to the caption shown in the grid. Slot 0 is empty, so each code indexes
// the list directly; for example, code 4 gives `names[4]`.
QString billTypeName(int code)
{
    static const QStringList names{QString(),
                                   QStringLiteral("采购入库单"),
                                   QStringLiteral("完工入库单"),
                                   QStringLiteral("生产领料单"),
                                   QStringLiteral("销售出库单"),
                                   QStringLiteral("盘亏单"),
                                   QStringLiteral("盘盈单"),
                                   QStringLiteral("其它入库单"),
                                   QStringLiteral("其它出库单"),
                                   QStringLiteral("仓库调拨单")};
    // Codes outside 1–9 give an empty caption instead of indexing past the list.
    return code >= 1 && code <= 9 ? names[code] : QString();
}

// Each ticked kind adds its code to an `ftrantype in (...)` list. For example, ticking `kinds[0]`
// and `kinds[6]` gives `in (1,9)`. The rights clause is appended as given, between the item range
// and the warehouse range.
QString sql(const Criteria &c, const QString &rights)
{
    QStringList types;
    for (size_t i = 0; i < billKinds().size(); ++i)
        if (c.kinds[i])
            types << QString::number(billKinds()[i].code);
    QString text = QStringLiteral("select * from vGoodsInOutDetail where 1=1");
    text += " and fdate >='" + c.from.toString(Qt::ISODate) + "' and  fdate<='" + c.to.toString(Qt::ISODate) +
            "'";
    // With no kind ticked, "1<>1" returns no rows, because an empty "in ()" list would not parse.
    text += types.isEmpty() ? QStringLiteral(" and 1<>1 ") : " and ftrantype in (" + types.join(u',') + ") ";
    text += rangeFragment(ranges::goodsDetailItem, c.itemFrom, c.itemTo);
    text += rights;
    text += rangeFragment(ranges::goodsDetailWarehouse, c.stockFrom, c.stockTo);
    if (c.auditedOnly)
        text += QStringLiteral(" and fstatus=1");
    // A transfer's receiving line (fside 1) before its issuing line.
    return text + QStringLiteral(" order by fdate,ftrantype,fbillno,fItemIdNumber,fside desc");
}

namespace {

// Row 1 repeats the top heading for columns 0–7. From column 8 on it cycles unit, quantity, price,
// amount, so columns 8–11 are receipts and 12–15 are issues.
void layout(FlexGrid &grid, int decimals)
{
    const QStringList top{QString(),  "日期", "单据编号", "单据类型", "物料代码", "物料名称",
                          "规格型号", "仓库", "入库",     "入库",     "入库",     "入库",
                          "出库",     "出库", "出库",     "出库"};
    const QStringList sides{"计量单位", "数量", "单价", "金额"};
    const QList<int> widths{300, 1400, 1300, 1200, 1300, 1800, 1600, 1100};
    grid.setCols(16);
    grid.setRows(2);
    grid.setFixedRows(2);
    for (int c = 0; c < 16; ++c) {
        grid.setText(0, c, top[c]);
        grid.setText(1, c, c < 8 ? top[c] : sides[(c - 8) % 4]);
        grid.setFixedAlignment(c, CellAlignment::Center);
        // Columns 9–15 right, the issues' unit (12) with them, as the design has it.
        grid.setColAlignment(c, (c >= 1 && c <= 3) || c == 8 ? CellAlignment::Center
                                : c <= 7                     ? CellAlignment::Left
                                                             : CellAlignment::Right);
        // Only columns still at width 0 get a default, so widths already set on the grid are kept.
        // An offset of 3 is an amount (1700), an offset of 1 is a quantity (1350), and the others
        // get 1000.
        if (grid.colWidth(c) == 0)
            grid.setColWidth(c, c < 8 ? widths[c]
                                      : ((c - 8) % 4 == 3   ? 1700
                                         : (c - 8) % 4 == 1 ? 1350
                                                            : 1000));
        if (c >= 9)
            grid.setColFormat(c, quantityFormat(decimals));
    }
    // Merging row 0 joins the repeated receipt and issue headings. Merging columns 1–7 joins each
    // heading that appears in both header rows.
    grid.setColHidden(0, true);
    grid.setMergeRow(0, true);
    for (int c = 1; c <= 7; ++c)
        grid.setMergeCol(c, true);
}

} // namespace

// The grid is laid out before the rights lookup, so on an early error it is left with only its two
// header rows. `f[i]` follows the order of the field names passed to `fieldIndexes`.
DbStatus fill(Connection &connection, FlexGrid &grid, const Criteria &c, const QString &userId, int decimals)
{
    layout(grid, decimals);
    auto rights = userRightsClause(connection, userId, QStringLiteral("fitemidNumber"), false);
    if (!rights)
        return rights.error();
    auto rs = connection.query(sql(c, rights.value()));
    if (!rs)
        return rs.error();
    const auto fields =
        fieldIndexes(*rs, {"fdate", "fbillno", "ftrantype", "fitemidNumber", "fitemidName", "fmodel",
                           "fstockName1", "fstockName2", "funitname", "fqty", "fprice", "famount", "fside"});
    if (!fields)
        return fields.error();
    const QList<int> &f = fields.value();
    while (rs->next()) {
        const int type = int(rs->integer(f[2]));
        // The head cells fill columns 0–6. The warehouse cell lands in column 7, and the four
        // figures follow it.
        const QStringList head{QString(),      rs->text(f[0]), rs->text(f[1]), billTypeName(type),
                               rs->text(f[3]), rs->text(f[4]), rs->text(f[5])};
        const QStringList figures{rs->text(f[8]), rs->text(f[9]), rs->text(f[10]), rs->text(f[11])};
        const QStringList none{QString(), QString(), QString(), QString()};
        // Receipt codes put their figures in 8–11. Issue codes insert four empty cells first,
        // which pushes the figures into 12–15.
        if (type == 1 || type == 2 || type == 6 || type == 7) {
            grid.addRow(head + QStringList{rs->text(f[6])} + figures);
        } else if (type == 3 || type == 4 || type == 5 || type == 8) {
            grid.addRow(head + QStringList{rs->text(f[6])} + none + figures);
        } else if (type == 9) {
            // A transfer comes as two lines: received into the second warehouse, issued out of the first.
            if (rs->integer(f[12]) > 0)
                grid.addRow(head + QStringList{rs->text(f[7])} + figures);
            else
                grid.addRow(head + QStringList{rs->text(f[6])} + none + figures);
        } else {
            // An unknown type shows only the head cells, with no warehouse and no figures.
            grid.addRow(head);
        }
    }
    if (rs->failed())
        return rs->error();
    // The two header rows make 3 the first count that includes a data row. The totals cover
    // columns 9, 11, 13 and 15, the quantities and amounts of both sides.
    if (grid.rows() >= 3) {
        addTotalRow(grid, QStringLiteral("合计："), {9, 11, 13, 15}, 2);
        grid.setCellBackColor(grid.rows() - 1, 0, QColor(232, 232, 150));
    }
    return DbStatus::success();
}

} // namespace tallow::GoodsDetail
