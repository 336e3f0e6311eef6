/*
 * Runs either customer sales report without its dialog. The constructor declares named controls,
 * each bound to a field of m_criteria or, for PC(2), to the raw text kept in m_saleMethod.
 * criteriaText opens a connection, resolves that text to a sales method code, and builds the
 * condition with customerSaleCondition. run calls criteriaText, sets up the detail or summary
 * grid, then opens a second connection to fill it. The detail flag selects the salesperson range,
 * the level-subtotal check, the grid and the report type id.
 */
#include "reports/customersales/headlesscustomersales.h"

#include "reports/customersales/customersaledetail.h"
#include "reports/customersales/customersalesum.h"

namespace tallow {

HeadlessCustomerSales::HeadlessCustomerSales(bool detail)
    : m_detail(detail)
{
    CustomerSaleCriteria &c = m_criteria;
    declare(dateControl(QStringLiteral("DTPicker1"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "起始日期")),
                        c.startDate));
    declare(dateControl(QStringLiteral("DTPicker2"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "截止日期")),
                        c.endDate));
    const QString captions[] = {QStringLiteral(QT_TRANSLATE_NOOP("Report", "物料代码（从）")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "物料代码（至）")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户代码（从）")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "客户代码（至）")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "业务员代码（从）")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Report", "业务员代码（至）"))};
    // The detail report declares six code boxes, txt(0) to txt(5). The summary declares only the
    // first four, the item and customer ranges, so codes[4] and codes[5] are never set from a
    // control.
    for (size_t i = 0; i < (detail ? 6u : 4u); ++i)
        declare(codeControl(QStringLiteral("txt(%1)").arg(i), captions[i], c.codes[i]));
    declare(checkControl(QStringLiteral("exactCodes"),
                         QStringLiteral(QT_TRANSLATE_NOOP("Report", "起止相同的代码只取该代码（钻取）")),
                         c.exactCodes));
    declare(choiceControl(QStringLiteral("PC(1)"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "单据状态")),
                          CustomerSaleLists::billStatus(), c.billStatus));
    declare(choiceControl(QStringLiteral("PC(0)"), QStringLiteral(QT_TRANSLATE_NOOP("Report", "钩稽状态")),
                          CustomerSaleLists::hookStatus(), c.hookStatus));
    // The sales methods are read from the database: the name or code is resolved when the report runs.
    declare(
        {.name = QStringLiteral("PC(2)"),
         .caption = QStringLiteral(QT_TRANSLATE_NOOP("Report", "销售方式（全部，或一种方式的名称或代码）")),
         .type = ControlType::Text,
         .byDefault = QStringLiteral("全部"),
         .apply = [this](const QVariant &v) { m_saleMethod = v.toString(); }});
    if (detail)
        declare(checkControl(QStringLiteral("Check1"),
                             QStringLiteral(QT_TRANSLATE_NOOP("Report", "分级汇总")), c.levelSubtotals));
}

DbStatus HeadlessCustomerSales::resolveSaleMethod(Connection &connection)
{
    // An empty value resolves nothing and leaves m_criteria.saleMethod unchanged.
    if (m_saleMethod.isEmpty())
        return DbStatus::success();
    auto items = CustomerSaleLists::saleMethods(connection);
    if (!items)
        return items.error();
    // A choice declaration is built from the list just read, so parseControlValue can accept
    // either a caption or a code from it. When nothing matches, its message becomes the returned
    // error.
    const ControlDecl list{
        .name = QStringLiteral("PC(2)"), .type = ControlType::Choice, .choices = items.value()};
    QString why;
    const auto code = parseControlValue(list, m_saleMethod, &why);
    if (!code)
        return DbError{why, QString()};
    // The matched code is stored in the criteria as a 16-bit value.
    m_criteria.saleMethod = qint16(code->toInt());
    return DbStatus::success();
}

DbResult<QString> HeadlessCustomerSales::criteriaText(Session &session)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    // Resolution runs on every call, so the sales method list is read again each time the text is
    // built.
    if (DbStatus st = resolveSaleMethod(scope.connection()); !st)
        return st.error();
    return customerSaleCondition(m_criteria, m_detail);
}

RunFacts HeadlessCustomerSales::facts(const Session &) const
{
    return {.reportTypeId = m_detail ? CustomerSaleDetail::reportTypeId : CustomerSaleSum::reportTypeId};
}

DbStatus HeadlessCustomerSales::run(Session &session, FlexGrid &grid)
{
    auto condition = criteriaText(session);
    if (!condition)
        return condition.error();
    const int decimals = session.settings().intZeroNumber;
    if (m_detail)
        CustomerSaleDetail::setupGrid(grid, decimals);
    else
        CustomerSaleSum::setupGrid(grid, decimals);
    // The connection scope opened in criteriaText has ended, so a new scope is opened here. If it
    // fails, the grid has already been set up with its headings.
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    if (m_detail)
        return CustomerSaleDetail::fill(scope.connection(), grid, condition.value(),
                                        m_criteria.levelSubtotals);
    return CustomerSaleSum::fill(scope.connection(), grid, condition.value());
}

} // namespace tallow
