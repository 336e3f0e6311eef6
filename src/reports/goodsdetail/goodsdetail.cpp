/*
 * Builds and fills the goods receive/issue detail. sql turns the criteria into one select on
 * vGoodsInOutDetail, keeping only the bill kinds whose boxes are set. columns lays out the bill's
 * own columns, then a receipts group and an issues group. fill runs the statement and puts each
 * line's warehouse and figures into one of the two groups by its bill type, and a transfer line by
 * its side. billKinds orders the check boxes while billTypeName indexes names by type code, so the
 * two tables differ in order and meet only through BillKind::code.
 */
#include "reports/goodsdetail/goodsdetail.h"

#include "criteria/coderange.h"
#include "reports/gridfill.h"
#include "session/displayformats.h"
#include "session/schema.h"

namespace tallow::GoodsDetail {

// The entry at index i belongs to check box chk(i) and to Criteria::kinds[i]; sql maps a set box
// to its code, so chk(0) adds code 1 and chk(8) adds code 2.
const std::array<BillKind, 9> &billKinds()
{
    static const std::array<BillKind, 9> kinds{
        {{QStringLiteral(QT_TRANSLATE_NOOP("Report", "采购入库单")), 1},
         {QStringLiteral(QT_TRANSLATE_NOOP("Report", "销售出库单")), 4},
         {QStringLiteral(QT_TRANSLATE_NOOP("Report", "其它入库单")), 7},
         {QStringLiteral(QT_TRANSLATE_NOOP("Report", "其它出库单")), 8},
         {QStringLiteral(QT_TRANSLATE_NOOP("Report", "盘盈单")), 6},
         {QStringLiteral(QT_TRANSLATE_NOOP("Report", "盘亏单")), 5},
         {QStringLiteral(QT_TRANSLATE_NOOP("Report", "仓库调拨单")), 9},
         {QStringLiteral(QT_TRANSLATE_NOOP("Report", "生产领料")), 3},
         {QStringLiteral(QT_TRANSLATE_NOOP("Report", "产成品入库")), 2}}};
    return kinds;
}

QString billTypeName(int code)
{
    // Indexed directly by code: entry 0 is empty so that code 1 lands on the first name.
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
    // Codes below 1 or above 9 give an empty name instead of reading outside the list.
    return code >= 1 && code <= 9 ? names[code] : QString();
}

QString sql(const Criteria &c, const QString &rights)
{
    QStringList types;
    // Collects the codes of the set boxes: with only boxes 0 and 1 set, types holds 1 and 4.
    for (size_t i = 0; i < billKinds().size(); ++i)
        if (c.kinds[i])
            types << QString::number(billKinds()[i].code);
    QString text = QStringLiteral("select * from vGoodsInOutDetail where 1=1");
    text += " and fdate >='" + c.from.toString(Qt::ISODate) + "' and  fdate<='" + c.to.toString(Qt::ISODate) +
            "'";
    // With no kind chosen the condition can never hold, so the report comes back empty rather than
    // unfiltered.
    text += types.isEmpty() ? QStringLiteral(" and 1<>1 ") : " and ftrantype in (" + types.join(u',') + ") ";
    // exactCodes is the drill-down's switch; without it the code ranges match as typed.
    const SameCode same = c.exactCodes ? SameCode::Exactly : SameCode::AsTyped;
    text += rangeFragment(ranges::goodsDetailItem, c.itemFrom, c.itemTo, false, same);
    // The rights clause arrives ready-built for fitemidNumber and is spliced between the item and
    // warehouse ranges.
    text += rights;
    text += rangeFragment(ranges::goodsDetailWarehouse, c.stockFrom, c.stockTo, false, same);
    if (c.auditedOnly)
        text += QStringLiteral(" and fstatus=1");
    // A transfer's receiving line (fside 1) before its issuing line; two lines of
    // one item on one bill in line order, so that every backend lists them alike.
    return text + QStringLiteral(" order by fdate,ftrantype,fbillno,fItemIdNumber,fside desc,fentryid");
}

ColumnTable columns(int quantityDecimals)
{
    using A = CellAlignment;
    // One quantity format serves every figure column of both groups, prices and amounts included.
    const QString number = quantityFormat(quantityDecimals);
    ColumnTable table{
        {.heading = {}, .width = 300, .alignment = A::General, .hidden = true, .key = "mark"},
        {.heading = QT_TRANSLATE_NOOP("Column", "日期"),
         .field = "fdate",
         .width = 1400,
         .alignment = A::Center,
         .kind = ColumnKind::Date},
        // The bill number prints on every band too: two lines of one item on one day differ by it.
        {.heading = QT_TRANSLATE_NOOP("Column", "单据编号"),
         .field = "fbillno",
         .width = 1300,
         .alignment = A::Center,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "单据类型"),
         .width = 1200,
         .alignment = A::Center,
         .key = "billKind"},
        {.heading = QT_TRANSLATE_NOOP("Column", "物料代码"),
         .field = "fitemidNumber",
         .width = 1300,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "物料名称"),
         .field = "fitemidName",
         .width = 1800,
         .rowKey = true},
        {.heading = QT_TRANSLATE_NOOP("Column", "规格型号"), .field = "fmodel", .width = 1600},
        {.heading = QT_TRANSLATE_NOOP("Column", "仓库"), .width = 1100, .key = "stock"}};
    // The receipts' unit is centred, the issues' unit right-aligned with the figures, as the design has it.
    for (const QString &side : {QStringLiteral(QT_TRANSLATE_NOOP("Column", "入库")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Column", "出库"))}) {
        // Tells the two passes apart by position: on the first pass the table holds
        // Blank..Warehouse, eight columns, which equals InUnit. After the unit and four figures
        // are appended it holds thirteen, which is OutUnit, so the second pass builds the issues.
        const bool in = table.size() == InUnit;
        const QString prefix = in ? QStringLiteral("in") : QStringLiteral("out");
        table.append({.heading = side,
                      .width = 1000,
                      .alignment = in ? A::Center : A::Right,
                      .format = in ? QString() : number,
                      .lowerHeading = QT_TRANSLATE_NOOP("Column", "计量单位"),
                      .key = prefix + QStringLiteral("Unit")});
        // Each figure column carries the side as its upper heading and a key made of the side's
        // prefix plus its own, such as inQty or outBaseQty.
        auto numberColumn = [&](const char *lower, const char *key, int width, bool totalled) {
            return figure({.heading = side,
                           .width = width,
                           .format = number,
                           .totalled = totalled,
                           .lowerHeading = QString::fromUtf8(lower),
                           .key = prefix + QString::fromLatin1(key)});
        };
        // Quantities and prices in the bill's unit are not totalled; the amount and the base
        // quantity are.
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "数量"), "Qty", 1350, false));
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "单价"), "Price", 1000, false));
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "金额"), "Amount", 1700, true));
        table.append(numberColumn(QT_TRANSLATE_NOOP("Column", "数量（基本）"), "BaseQty", 1350, true));
    }
    return table;
}

DbStatus fill(Connection &connection, FlexGrid &grid, const Criteria &c, const QString &userId, int decimals)
{
    const ColumnTable table = columns(decimals);
    // Two heading rows. Merging row 0 lets 入库 and 出库 span their columns, and merging columns Date
    // through Warehouse lets the bill's headings span both rows.
    table.layout(grid, 2);
    grid.setMergeRow(0, true);
    for (int col = Date; col <= Warehouse; ++col)
        grid.setMergeCol(col, true);
    // Rights are built before the query because sql takes them as a ready clause; a failure here
    // ends the fill with nothing queried.
    auto rights = userRightsClause(connection, userId, QStringLiteral("fitemidNumber"), false);
    if (!rights)
        return rights.error();
    // A book made before the lines carried their base quantities, or before the lines were read
    // by date, gets the component's views again. One that may not be changed (a read-only file,
    // a standby) still answers through a view that reads by date more slowly.
    if (DbStatus st = upgradeSchema(connection);
        !st && !hasColumn(connection, QStringLiteral("vGoodsInOutDetail"), QStringLiteral("fbaseqty")))
        return st;
    auto rs = connection.query(sql(c, rights.value()));
    if (!rs)
        return rs.error();
    // Indexes of the fields the column table reads straight into cells; the line's own fields
    // below are placed by hand.
    const auto fields = table.fieldIndexes(*rs);
    if (!fields)
        return fields.error();
    // The line's own fields: bill kind, both warehouses, the figures, and a transfer line's side.
    const auto line = fieldIndexes(*rs, {"ftrantype", "fstockName1", "fstockName2", "funitname", "fqty",
                                         "fprice", "famount", "fside", "fbaseqty"});
    if (!line)
        return line.error();
    const QList<int> &f = line.value();
    // Positions in f follow the order of the names passed to fieldIndexes. Unit through Amount
    // must stay adjacent, because put copies them as four consecutive fields.
    enum
    {
        Type,
        Stock1,
        Stock2,
        Unit,
        Qty,
        Price,
        Amount,
        Side,
        BaseQty
    };
    // The bill kinds' names, made once.
    QByteArray typeNames[10];
    // Names for codes 0 to 9 are encoded once, outside the loop; any other code falls back to
    // billTypeName on each row, which gives an empty name.
    for (int type = 0; type < 10; ++type)
        typeNames[type] = billTypeName(type).toUtf8();
    GridRow cells;
    while (rs->next()) {
        const int type = int(rs->integer(f[Type]));
        table.read(*rs, fields.value(), cells);
        if (type >= 0 && type < 10)
            cells.set(BillType, typeNames[type]);
        else
            cells.set(BillType, billTypeName(type));
        // Copies the warehouse into the single Warehouse column. It then copies the unit,
        // quantity, price, amount and base quantity into the five columns starting at firstFigure,
        // so each line fills one side only.
        auto put = [&](int warehouseField, int firstFigure) {
            rs->appendText(f[warehouseField], cells.cell(Warehouse));
            for (int i = 0; i < 4; ++i)
                rs->appendText(f[Unit + i], cells.cell(firstFigure + i));
            rs->appendText(f[BaseQty], cells.cell(firstFigure + 4));
        };
        // Codes 1, 2, 6 and 7 are receipts and 3, 4, 5 and 8 are issues, each from the first
        // warehouse; any other code except 9 puts no warehouse or figures.
        if (type == 1 || type == 2 || type == 6 || type == 7)
            put(Stock1, InUnit);
        else if (type == 3 || type == 4 || type == 5 || type == 8)
            put(Stock1, OutUnit);
        else if (type == 9) // a transfer: received into the second warehouse, issued out of the first
            rs->integer(f[Side]) > 0 ? put(Stock2, InUnit) : put(Stock1, OutUnit);
        grid.addRow(cells);
    }
    if (rs->failed())
        return rs->error();
    // Rows 0 and 1 are headings, so three rows means at least one line; an empty result gets no
    // total row.
    if (grid.rows() >= 3) {
        addTotalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计：")), table.totalled(), 2);
        // Colours only the first cell of the total row, the hidden mark column.
        grid.setCellBackColor(grid.rows() - 1, 0, GridColor(232, 232, 150));
    }
    return DbStatus::success();
}

} // namespace tallow::GoodsDetail
