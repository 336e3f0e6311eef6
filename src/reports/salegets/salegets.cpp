/*
 * Builds the sales gross profit report in one of three modes. `layout` gives the mode's column
 * table and the `Figures` indexes of its number columns. `sql` gives the grouped query over
 * vSaleSum, filtered by dates and code ranges. `fill` joins the two. It lays out the grid, matches
 * each column to a field of the record set and reads every record into a row. Each row gets its
 * unit prices, profit and margin before it is added. A total row follows, and its profit and
 * margin are worked out again from its own totals. The field names in `layout` must match the
 * aliases that `sql` selects, or `fieldIndexes` fails before any row is read.
 */
#include "reports/salegets/salegets.h"

#include "controls/numberformat.h"
#include "criteria/coderange.h"
#include "reports/gridfill.h"
#include "session/displayformats.h"

namespace tallow::SaleGets {

// Column 0 is always the hidden blank column, so every `Figures` index counts it. In the detail
// layout, for example, the braced list {6..12} fills quantity, salePrice, amount, costPrice, cost,
// profit and margin in declaration order. In the customer layout the designated initialisers leave
// quantity, salePrice and costPrice at -1.
Layout layout(Mode mode, int quantityDecimals)
{
    using A = CellAlignment;
    // One format string, built from the session's quantity decimals, is shared by every figure
    // column through `numberColumn`.
    const QString number = quantityFormat(quantityDecimals);
    auto text = [](const char *heading, const char *field, int width, bool rowKey = false) {
        return Column{.heading = QString::fromUtf8(heading),
                      .field = QString::fromLatin1(field),
                      .width = width,
                      .rowKey = rowKey};
    };
    // Every figure shows in the quantity format, the margin as a percentage.
    auto numberColumn = [&](const char *heading, const char *field, int width, bool totalled = false) {
        return figure({.heading = QString::fromUtf8(heading),
                       .field = QString::fromLatin1(field),
                       .width = width,
                       .format = number,
                       .totalled = totalled});
    };
    // This column has no field and is kept hidden; it only pushes the data columns to index 1 on.
    const Column blank{.heading = {}, .width = 300, .alignment = A::General, .hidden = true, .key = "mark"};
    // A figure the fill computes, under its own key.
    auto computed = [&](const char *heading, const char *key, int width, bool totalled = false) {
        // With an empty field, a computed column takes nothing from the record. Its value is
        // written by `fill` at the matching `Figures` index.
        Column column = numberColumn(heading, "", width, totalled);
        column.key = QString::fromLatin1(key);
        return column;
    };
    // Sums of the sales lines: quantities to the sixth decimal, amounts to the cent.
    auto sumColumn = [&](const char *heading, const char *field, int width, bool totalled, int decimals) {
        Column column = numberColumn(heading, field, width, totalled);
        column.decimals = decimals;
        return column;
    };
    // The margin column is made once before the switch, so the customer layout can change the
    // heading and width on its own copy.
    Column margin = computed(QT_TRANSLATE_NOOP("Column", "销售毛利率"), "margin", 1200);
    margin.format = QStringLiteral("#,###.##%");
    // `Mode::Item` breaks out to the return after the switch, and so does any value outside the
    // three enumerators.
    switch (mode) {
    case Mode::CustomerDetail:
        // Here quantity and profit are not totalled; only the amount and cost columns are. The
        // hidden customer code sits at column 13, after the margin, so it does not move any figure
        // index.
        return {{blank,
                 text(QT_TRANSLATE_NOOP("Column", "客户"), "fcustomerName", 2900, true),
                 text(QT_TRANSLATE_NOOP("Column", "存货代码"), "fItemNumber", 1250),
                 text(QT_TRANSLATE_NOOP("Column", "存货名称"), "fItemName", 1800),
                 text(QT_TRANSLATE_NOOP("Column", "规格型号"), "fmodel", 1500),
                 text(QT_TRANSLATE_NOOP("Column", "基本计量单位"), "fUnitname", 1200),
                 sumColumn(QT_TRANSLATE_NOOP("Column", "销售数量"), "fqty", 1300, false, 6),
                 computed(QT_TRANSLATE_NOOP("Column", "销售单价"), "salePrice", 1200),
                 sumColumn(QT_TRANSLATE_NOOP("Column", "销售额"), "fAmount1", 1700, true, 2),
                 computed(QT_TRANSLATE_NOOP("Column", "成本单价"), "costPrice", 1200),
                 sumColumn(QT_TRANSLATE_NOOP("Column", "成本"), "fInAmount1", 1600, true, 2),
                 computed(QT_TRANSLATE_NOOP("Column", "销售毛利"), "profit", 1600),
                 margin,
                 // The customer's code, which the row's detail opens by.
                 {.heading = {},
                  .field = "fcustomerNumber",
                  .width = 0,
                  .hidden = true,
                  .key = "fcustomerNumber"}},
                {6, 7, 8, 9, 10, 11, 12}};
    // The customer layout has no quantity or unit price columns, and its profit column is
    // totalled.
    case Mode::Customer: {
        margin.heading = QStringLiteral(QT_TRANSLATE_NOOP("Column", "销售毛利率%"));
        margin.width = 1300;
        return {{blank, text(QT_TRANSLATE_NOOP("Column", "客户"), "fcustomerName", 2900, true),
                 sumColumn(QT_TRANSLATE_NOOP("Column", "销售额"), "fAmount1", 1700, true, 2),
                 sumColumn(QT_TRANSLATE_NOOP("Column", "成本"), "fInAmount1", 1600, true, 2),
                 computed(QT_TRANSLATE_NOOP("Column", "销售毛利"), "profit", 1600, true), margin},
                {.amount = 2, .cost = 3, .profit = 4, .margin = 5}};
    }
    case Mode::Item:
        break;
    }
    // Both the item code and the item name are passed true for `rowKey`, and the quantity column
    // is totalled.
    return {{blank, text(QT_TRANSLATE_NOOP("Column", "存货代码"), "fItemNumber", 1250, true),
             text(QT_TRANSLATE_NOOP("Column", "存货名称"), "fItemname", 1800, true),
             text(QT_TRANSLATE_NOOP("Column", "规格型号"), "fmodel", 1500),
             text(QT_TRANSLATE_NOOP("Column", "基本计量单位"), "fUnitname", 1200),
             sumColumn(QT_TRANSLATE_NOOP("Column", "销售数量"), "fqty", 1300, true, 6),
             computed(QT_TRANSLATE_NOOP("Column", "销售单价"), "salePrice", 1200),
             sumColumn(QT_TRANSLATE_NOOP("Column", "销售额"), "famount1", 1700, true, 2),
             computed(QT_TRANSLATE_NOOP("Column", "成本单价"), "costPrice", 1200),
             sumColumn(QT_TRANSLATE_NOOP("Column", "成本"), "fInAmount1", 1600, true, 2),
             computed(QT_TRANSLATE_NOOP("Column", "销售毛利"), "profit", 1600), margin},
            {5, 6, 7, 8, 9, 10, 11}};
}

// The dates are written as yyyy-MM-dd and compared inclusively on both ends. The customer and item
// range fragments follow the date condition directly, before `group by`.
QString sql(const Criteria &c)
{
    const QString d1 = c.from.toString(Qt::ISODate), d2 = c.to.toString(Qt::ISODate);
    const QString r = rangeFragment(ranges::saleGetsCustomer, c.customerFrom, c.customerTo) +
                      rangeFragment(ranges::saleGetsItem, c.itemFrom, c.itemTo);
    const QString dates = " where fdate>='" + d1 + "'  and fdate<='" + d2 + "' ";
    switch (c.mode) {
    // The sums are aliased fqty, famount1 and fInAmount1 so that the layout's fields can find
    // them. The rows are grouped per customer and item, and ordered by customer code and then item
    // code.
    case Mode::CustomerDetail:
        return "select fUnitName,fcustomerNumber,fcustomername,fItemNumber,fItemName,fmodel,sum(fqty1) as "
               "fqty"
               ",sum(famount) as famount1,sum(fInAmount) as fInAmount1 from vSaleSum" +
               dates + " " + r +
               " group by fCustomerName,fcustomerNumber,fItemNumber,fItemName,fmodel,fUnitName " +
               " order by fcustomerNumber,fItemNumber";
    // Groups by customer name only, so customers that share a name add up into one row.
    case Mode::Customer:
        return "select sum(fAmount) as fAmount1,fcustomerName,sum(fInAmount) as fInAmount1 from vSaleSum" +
               dates + r + " group by fcustomerName" + " order by fCustomerName";
    case Mode::Item:
        return "select fUnitName,sum(fqty1) as fqty,sum(fAmount) as "
               "fAmount1,fItemNumber,fItemName,fModel,sum(fInAmount) "
               "as fInAmount1 from vSaleSum" +
               dates + r + " group by fItemNumber,fItemName,fModel,fUnitname" + " order by fItemNumber";
    }
    // Only reached for a mode outside the enumerators, which then gets an empty statement.
    return QString();
}

// The order is fixed: layout, then query, then field lookup, then rows, then the total row. Any
// failure returns at once and leaves only the heading and whatever rows were already added.
DbStatus fill(Connection &connection, FlexGrid &grid, const Criteria &criteria, int quantityDecimals)
{
    const Layout l = layout(criteria.mode, quantityDecimals);
    const Figures &n = l.figures;
    // The grid is cut to this layout's heading first: a failure shows no rows of an earlier run.
    l.columns.layout(grid);
    auto rs = connection.query(sql(criteria));
    if (!rs)
        return rs.error();
    // Every column with a field must be found in the result. A missing one ends the fill before
    // any row is added.
    const auto fields = l.columns.fieldIndexes(*rs);
    if (!fields)
        return fields.error();
    // Profit and margin of a row from its amount and cost as the cells show them.
    auto setProfit = [&](GridRow &cells) {
        const double amount = cells.number(n.amount);
        const double profit = amount - cells.number(n.cost);
        if (profit != 0)
            cells.setNumber(n.profit, profit);
        if (amount != 0 && profit / amount != 0)
            cells.setNumber(n.margin, profit / amount);
    };
    // Each row complete before it goes in: prices, profit and margin from its own cells.
    GridRow cells;
    while (rs->next()) {
        l.columns.read(*rs, fields.value(), cells);
        // The customer layout has quantity -1, so its rows get no unit prices.
        if (n.quantity > 0) {
            const QByteArrayView q = cells.bytes(n.quantity);
            // A quantity that is empty or exactly "0" is skipped, which avoids dividing by zero.
            // Example: amount 120 over quantity 4 gives a sale price of 30.
            if (!q.isEmpty() && q != "0") {
                const double quantity = textToNumber(q);
                if (!cells.isEmpty(n.amount))
                    cells.setNumber(n.salePrice, cells.number(n.amount) / quantity);
                if (!cells.isEmpty(n.cost))
                    cells.setNumber(n.costPrice, cells.number(n.cost) / quantity);
            }
        }
        setProfit(cells);
        grid.addRow(cells);
    }
    // A read failure returns after the rows already added, with no total row.
    if (rs->failed())
        return rs->error();

    // Records the last data row, so the check below can tell whether `addTotalRow` actually
    // appended a row.
    const int lastData = grid.rows() - 1;
    addTotalRow(grid, QStringLiteral(QT_TRANSLATE_NOOP("Column", "合计")), l.columns.totalled(), 1);
    if (grid.rows() - 1 > lastData) { // the total row's profit and margin from its own totals
        const int last = grid.rows() - 1;
        // The total row's profit is total amount minus total cost, not a sum of row profits.
        // Example: amounts 200 and 100 with costs 150 and 90 give 300 − 240 = 60 and margin 0.2.
        GridRow total(grid.cols());
        for (int col : {n.amount, n.cost})
            total.set(col, grid.cellBytes(last, col));
        setProfit(total);
        grid.setText(last, n.profit, total.text(n.profit));
        grid.setText(last, n.margin, total.text(n.margin));
    }
    return DbStatus::success();
}

} // namespace tallow::SaleGets
