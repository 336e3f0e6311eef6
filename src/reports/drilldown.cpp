/*
 * Turns a row of a summary report's grid into the criteria that open its detail report. target
 * finds the rule for the summary and skips fixed, out-of-range and summary rows, as well as rows
 * whose key cell is blank. It then calls the rule's build to produce control name/value pairs,
 * reading periods or codes from the database where needed. The pairs become a Criteria with the
 * exact-codes flag set, so each code range matches only the row's own code. hasDetail reports
 * whether any rule exists for a summary key.
 */
#include "reports/drilldown.h"

#include <QDate>

namespace tallow::DrillDown {

namespace {

using Controls = QList<std::pair<QString, QString>>;

Criteria criteriaOf(const Controls &controls)
{
    Criteria c;
    for (const auto &[name, value] : controls)
        c.set(name, value);
    return c;
}

// The column of that key, or -1.
int column(const FlexGrid &grid, const QString &key)
{
    return grid.colOfKey(key);
}

// Returns the first column of the first row as text, or an empty string when the query gives no
// rows. A read error reported after the first row still returns the error.
DbResult<QString> scalar(Connection &connection, const QString &sql, const QVariantList &params)
{
    auto rs = connection.query(sql, params);
    if (!rs)
        return rs.error();
    QString value;
    if (rs->next())
        value = rs->text(0);
    if (rs->failed())
        return rs->error();
    return value;
}

// The accounting period that holds a date, first and last day (the calendar month when no period holds it).
DbResult<std::pair<QDate, QDate>> periodAround(Connection &connection, const QDate &date)
{
    // The date is sent as an ISO string, and each returned date is cut to its first ten
    // characters, the yyyy-MM-dd part, before parsing.
    auto rs = connection.query(
        QStringLiteral("select fstartdate, fenddate from tblPeriod where fstartdate<=? and fenddate>=?"),
        {date.toString(Qt::ISODate), date.toString(Qt::ISODate)});
    if (!rs)
        return rs.error();
    if (rs->next())
        return std::make_pair(QDate::fromString(rs->text(0).left(10), Qt::ISODate),
                              QDate::fromString(rs->text(1).left(10), Qt::ISODate));
    if (rs->failed())
        return rs->error();
    // The fallback is the 1st of the month, plus one month, minus one day. For a date in a 30-day
    // month this gives the 1st and the 30th.
    const QDate first(date.year(), date.month(), 1);
    return std::make_pair(first, first.addMonths(1).addDays(-1));
}

DbResult<std::pair<QDate, QDate>> periodDates(Connection &connection, const QString &year,
                                              const QString &period)
{
    // Year and period are converted with toInt, so text that is not a number is sent as 0.
    auto rs = connection.query(
        QStringLiteral("select fstartdate, fenddate from tblPeriod where fyear=? and fperiod=?"),
        {year.toInt(), period.toInt()});
    if (!rs)
        return rs.error();
    if (!rs->next()) {
        if (rs->failed())
            return rs->error();
        // No row and no read error: the error names the year and period that were asked for.
        return DbError{QStringLiteral("没有会计期间 %1 年第 %2 期。").arg(year, period), QString()};
    }
    return std::make_pair(QDate::fromString(rs->text(0).left(10), Qt::ISODate),
                          QDate::fromString(rs->text(1).left(10), Qt::ISODate));
}

// Item and, when the rows are by warehouse, the warehouse code ranges of the goods detail: the
// codes the row carries, never its shown names (a name may be taken twice; a deleted warehouse
// has a label and no code, and opens nothing rather than every warehouse's lines).
DbResult<Controls> itemAndWarehouse(const FlexGrid &grid, int row, const QString &itemKey,
                                    const QString &warehouseKey)
{
    const QString item = grid.text(row, column(grid, itemKey));
    Controls out{{"txt(0)", item}, {"txt(1)", item}};
    // A warehouse code is needed only when the grid has the warehouse column and this row shows a
    // name in it. The code is always read from the fStockNumber column, whatever warehouseKey
    // names.
    if (const int w = column(grid, warehouseKey); w >= 0 && !grid.text(row, w).isEmpty()) {
        const QString code = grid.text(row, column(grid, QStringLiteral("fStockNumber")));
        if (code.isEmpty())
            return DbError{
                QStringLiteral("“%1”已没有仓库代码，无法打开这一行的明细。").arg(grid.text(row, w)),
                QString()};
        out << std::pair{QStringLiteral("txt(2)"), code} << std::pair{QStringLiteral("txt(3)"), code};
    }
    return out;
}

// The goods detail lists the kinds the summary counted: transfers and stock counts only when it did.
Controls billKindsOf(const SummaryValue &value)
{
    // Check3 sets both chk(4) and chk(5), and Check2 sets chk(6). Any value other than "1",
    // including a missing one, gives "0".
    const QString counts = value.value(QStringLiteral("Check3")) == QLatin1String("1") ? "1" : "0";
    return {{"chk(4)", counts},
            {"chk(5)", counts},
            {"chk(6)", value.value(QStringLiteral("Check2")) == QLatin1String("1") ? "1" : "0"}};
}

using Build = DbResult<Controls> (*)(Connection &, const FlexGrid &, int, const SummaryValue &);

// One entry per summary report. ruleFor returns the first entry whose summary matches.
struct Rule
{
    ReportKey summary;
    ReportKey detail;
    // A blank cell is also treated as missing, since target trims it first.
    QString keyColumn; // a row without this cell opens nothing
    // Receives the connection, the grid, the row and the summary's control values, and returns the
    // detail's control pairs or an error.
    Build build;
};

// The customer code fills both ends of the Te range, and the summary's DTPicker1 is passed on
// unchanged. The connection is not used.
DbResult<Controls> statementOfAgingRow(Connection &, const FlexGrid &g, int row, const SummaryValue &v)
{
    const QString code = g.text(row, column(g, "fcustomeridNumber"));
    return Controls{{"Te(0)", code}, {"Te(1)", code}, {"DTPicker1", v.value(QStringLiteral("DTPicker1"))}};
}

const QList<Rule> &rules()
{
    // Built once, on the first call.
    static const QList<Rule> table{
        {ReportKey::InOutSum, ReportKey::GoodsInOutDetail, "fItemNumber",
         [](Connection &c, const FlexGrid &g, int row, const SummaryValue &v) -> DbResult<Controls> {
             // The summary covers the whole period that holds its date.
             auto period =
                 periodAround(c, QDate::fromString(v.value(QStringLiteral("DTPicker1")), Qt::ISODate));
             // The summary's DTPicker1 is read as an ISO date, and the detail receives the first
             // and last days of the period that holds it.
             if (!period)
                 return period.error();
             auto codes = itemAndWarehouse(g, row, "fItemNumber", "fStockname");
             if (!codes)
                 return codes.error();
             return Controls{{"dtp1(0)", period->first.toString(Qt::ISODate)},
                             {"dtp1(1)", period->second.toString(Qt::ISODate)}} +
                    *codes + billKindsOf(v);
         }},
        {ReportKey::InOutDaily, ReportKey::GoodsInOutDetail, "fItemNumber",
         [](Connection &c, const FlexGrid &g, int row, const SummaryValue &v) -> DbResult<Controls> {
             // A daily row uses its own fdate cell text as both ends of the range, passed on
             // without reparsing.
             const QString day = g.text(row, column(g, "fdate"));
             auto codes = itemAndWarehouse(g, row, "fItemNumber", "fStockname");
             if (!codes)
                 return codes.error();
             return Controls{{"dtp1(0)", day}, {"dtp1(1)", day}} + *codes + billKindsOf(v);
         }},
        {ReportKey::GoodsInOutSum, ReportKey::GoodsInOutDetail, "fItemNumber",
         [](Connection &c, const FlexGrid &g, int row, const SummaryValue &) -> DbResult<Controls> {
             // Dates come from the row's fyear and fPeriod cells. This rule reads no summary
             // values, so it sets no chk controls.
             auto dates = periodDates(c, g.text(row, column(g, "fyear")), g.text(row, column(g, "fPeriod")));
             if (!dates)
                 return dates.error();
             auto codes = itemAndWarehouse(g, row, "fItemNumber", "fstockName");
             if (!codes)
                 return codes.error();
             return Controls{{"dtp1(0)", dates->first.toString(Qt::ISODate)},
                             {"dtp1(1)", dates->second.toString(Qt::ISODate)}} +
                    *codes;
         }},
        {ReportKey::CustomerSaleSum, ReportKey::CustomerSaleDetail, "fcustomerNumber",
         [](Connection &, const FlexGrid &g, int row, const SummaryValue &v) -> DbResult<Controls> {
             const QString customer = g.text(row, column(g, "fcustomerNumber"));
             const QString item = g.text(row, column(g, "fitemNumber"));
             // Both ends of the item and customer ranges are set to the row's codes. The summary's
             // dates and its three list controls are then copied unchanged.
             Controls out{{"txt(0)", item}, {"txt(1)", item}, {"txt(2)", customer}, {"txt(3)", customer}};
             for (const char *name : {"DTPicker1", "DTPicker2", "PC(0)", "PC(1)", "PC(2)"})
                 out << std::pair{QString::fromLatin1(name), v.value(QString::fromLatin1(name))};
             return out;
         }},
        {ReportKey::CustMoneyInfo, ReportKey::CustomerSaleDetail, "fcustid",
         [](Connection &c, const FlexGrid &g, int row, const SummaryValue &v) -> DbResult<Controls> {
             // The row holds a customer id, and its code is read from tblCustomer; scalar gives an
             // empty code when no customer has that id.
             auto code = scalar(c, QStringLiteral("select fnumber from tblCustomer where fitemid=?"),
                                {g.text(row, column(g, "fcustid")).toLongLong()});
             if (!code)
                 return code.error();
             const QDate to = QDate::fromString(v.value(QStringLiteral("DTPicker1")), Qt::ISODate);
             // The detail runs from the start of the period that holds the statement date up to
             // that date itself.
             auto period = periodAround(c, to);
             if (!period)
                 return period.error();
             return Controls{{"DTPicker1", period->first.toString(Qt::ISODate)},
                             {"DTPicker2", to.toString(Qt::ISODate)},
                             {"txt(2)", *code},
                             {"txt(3)", *code}};
         }},
        // Gross profit: the sales lines of the row's customer and/or item over the same dates.
        {ReportKey::GoodsSaleGets, ReportKey::CustomerSaleDetail, "margin",
         [](Connection &c, const FlexGrid &g, int row, const SummaryValue &v) -> DbResult<Controls> {
             // The dates come from the summary's dtp(0) and dtp(1).
             Controls out{{"DTPicker1", v.value(QStringLiteral("dtp(0)"))},
                          {"DTPicker2", v.value(QStringLiteral("dtp(1)"))}};
             // The item range is set only when the grid has an fItemNumber column.
             if (const int item = column(g, "fItemNumber"); item >= 0)
                 out << std::pair{QStringLiteral("txt(0)"), g.text(row, item)}
                     << std::pair{QStringLiteral("txt(1)"), g.text(row, item)};
             QString customer;
             // A customer code column is preferred; the name is looked up only when the grid has
             // no code column.
             if (const int code = column(g, "fcustomerNumber"); code >= 0) {
                 customer = g.text(row, code);
             } else if (const int name = column(g, "fcustomerName"); name >= 0) {
                 // The by-customer rows are the report's sums per customer name: the name stands for
                 // its customer when exactly one customer has it.
                 auto codes = c.query(QStringLiteral("select fnumber from tblCustomer where fname = ? "
                                                     "order by fnumber limit 2"),
                                      {g.text(row, name)});
                 if (!codes)
                     return codes.error();
                 QStringList found;
                 while (codes->next())
                     found << codes->text(0);
                 if (codes->failed())
                     return codes->error();
                 if (found.size() != 1)
                     return DbError{
                         found.isEmpty()
                             ? QStringLiteral("客户“%1”已不存在，无法打开这一行的明细。")
                                   .arg(g.text(row, name))
                             : QStringLiteral(
                                   "有不止一个客户名为“%1”，这一行是它们的合计，无法打开其中一个的明细。")
                                   .arg(g.text(row, name)),
                         QString()};
                 customer = found.first();
             }
             // With neither customer column, or a blank code cell, no customer range is set.
             if (!customer.isEmpty())
                 out << std::pair{QStringLiteral("txt(2)"), customer}
                     << std::pair{QStringLiteral("txt(3)"), customer};
             return out;
         }},
        // An aging row opens the statement of its customer (supplier) at the same cut-off: its closing
        // balance is the row's open balance, made up of the opening balance, the period's invoices and
        // the period's receipts (payments); a statement row opens the period's sales in turn.
        {ReportKey::MoneyAge, ReportKey::CustMoneyInfo, "fcustomeridNumber", statementOfAgingRow},
        {ReportKey::SuppMoneyAge, ReportKey::SuppMoneyInfo, "fcustomeridNumber", statementOfAgingRow},
    };
    return table;
}

const Rule *ruleFor(ReportKey summary)
{
    // Linear search of the table in declaration order.
    for (const Rule &r : rules())
        if (r.summary == summary)
            return &r;
    return nullptr;
}

} // namespace

bool hasDetail(ReportKey summary)
{
    return ruleFor(summary) != nullptr;
}

DbResult<std::optional<Target>> target(Connection &connection, ReportKey summary, const FlexGrid &grid,
                                       int row, const SummaryValue &summaryValue)
{
    const Rule *rule = ruleFor(summary);
    // An unknown summary, a fixed or out-of-range row, or a summary row gives an empty result
    // rather than an error.
    if (!rule || row < grid.fixedRows() || row >= grid.rows() || grid.isSummaryRow(row))
        return std::optional<Target>();
    const int key = column(grid, rule->keyColumn);
    // The key column may be missing from this grid, which also gives an empty result.
    if (key < 0 || grid.text(row, key).trimmed().isEmpty())
        return std::optional<Target>();
    auto controls = rule->build(connection, grid, row, summaryValue);
    if (!controls)
        return controls.error();
    // The row's codes, not the codes that start with or hold them.
    Criteria keys = criteriaOf(*controls);
    // Set after the rule's pairs, so this flag is always "1" in the result.
    keys.set(Criteria::exactCodesName(), QStringLiteral("1"));
    return std::optional<Target>(Target{rule->detail, keys});
}

} // namespace tallow::DrillDown
