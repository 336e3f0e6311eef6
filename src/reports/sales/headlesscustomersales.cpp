/*
 * Runs the customer sales report without a dialog, in detail or summary form depending on
 * `m_detail`. `set` takes one control/value pair at a time into the criteria and returns a message
 * when it rejects the pair. The sale method is kept as given and resolved to a code only in
 * `criteriaText`, because that needs a connection. `run` builds the condition first, then sets the
 * report type, lays out the grid and fills it over a second connection.
 */
#include "headlesscustomersales.h"

#include "customersaledetail.h"
#include "customersalesum.h"

namespace tallow {

QString HeadlessCustomerSales::name() const
{
    return m_detail ? QStringLiteral("customerSaleDetail") : QStringLiteral("customerSaleSum");
}

QStringList HeadlessCustomerSales::controls() const
{
    // The detail form adds the salesperson boxes txt(4) and txt(5) and the Check1 subtotal switch.
    QStringList c{"DTPicker1=yyyy-MM-dd (起始日期)", "DTPicker2=yyyy-MM-dd (截止日期)",
                  "txt(0), txt(1)=物料代码", "txt(2), txt(3)=客户代码"};
    if (m_detail)
        c << "txt(4), txt(5)=业务员代码";
    c << "PC(1)=单据状态 未审核|审核|全部"
      << "PC(0)=钩稽状态 未钩稽|已钩稽|全部"
      << "PC(2)=销售方式 全部|名称|代码";
    if (m_detail)
        c << "Check1=0|1 分级汇总";
    return c;
}

std::optional<QString> HeadlessCustomerSales::set(const QString &control, const QString &value)
{
    const QString bad = QStringLiteral("%1 不接受值“%2”").arg(control, value);
    if (control.compare(QLatin1String("DTPicker1"), Qt::CaseInsensitive) == 0 ||
        control.compare(QLatin1String("DTPicker2"), Qt::CaseInsensitive) == 0) {
        // The control's last character picks the field: DTPicker1 sets the start date and
        // DTPicker2 the end date.
        const auto d = ControlValue::date(value);
        if (!d)
            return bad + QStringLiteral("：日期请写成 yyyy-MM-dd。");
        (control.endsWith(u'1') ? m_criteria.startDate : m_criteria.endDate) = *d;
        return std::nullopt;
    }
    // Detail accepts txt(0) to txt(5) and summary only txt(0) to txt(3). In summary, txt(4) falls
    // through to the unknown-control message.
    if (const auto i = ControlValue::index(control, QStringLiteral("txt"), m_detail ? 6 : 4)) {
        m_criteria.codes[size_t(*i)] = value;
        return std::nullopt;
    }
    if (const auto i = ControlValue::index(control, QStringLiteral("PC"), 3)) {
        // PC(2) is stored raw; PC(0) maps through the hook status list and PC(1) through the bill
        // status list, by name or by code.
        if (*i == 2) {
            m_saleMethod = value;
            return std::nullopt;
        }
        const auto code = ControlValue::coded(
            *i == 0 ? CustomerSaleLists::hookStatus() : CustomerSaleLists::billStatus(), value);
        if (!code)
            return bad + QStringLiteral("：请给出列表中的名称或代码。");
        (*i == 0 ? m_criteria.hookStatus : m_criteria.billStatus) = *code;
        return std::nullopt;
    }
    // In summary form Check1 is not matched here, so it gets the unknown-control message.
    if (m_detail && control.compare(QLatin1String("Check1"), Qt::CaseInsensitive) == 0) {
        const auto v = ControlValue::check(value);
        if (!v)
            return bad + QStringLiteral("：复选框请给 0 或 1。");
        m_criteria.levelSubtotals = *v;
        return std::nullopt;
    }
    // The message names every control the current form accepts.
    return QStringLiteral("报表 %1 没有控件 %2。可用的控件：%3")
        .arg(name(), control, controls().join(QStringLiteral("；")));
}

DbStatus HeadlessCustomerSales::resolveSaleMethod(Connection &connection)
{
    // With no sale method given, the criteria's sale method is left unchanged.
    if (m_saleMethod.isEmpty())
        return DbStatus::success();
    auto items = CustomerSaleLists::saleMethods(connection);
    if (!items)
        return items.error();
    const auto code = ControlValue::coded(items.value(), m_saleMethod);
    // When no item matches, the error lists every caption of the sale method list joined with "、".
    if (!code) {
        QStringList names;
        for (const CodedItem &i : items.value())
            names << i.caption;
        return DbError{
            QStringLiteral("PC(2) 不接受值“%1”：销售方式只有 %2。").arg(m_saleMethod, names.join(u'、')),
            QString()};
    }
    m_criteria.saleMethod = *code;
    return DbStatus::success();
}

DbResult<QString> HeadlessCustomerSales::criteriaText(Session &session)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    // The sale method must be resolved before the condition is built, so the condition carries its
    // code.
    if (DbStatus st = resolveSaleMethod(scope.connection()); !st)
        return st.error();
    return customerSaleCondition(m_criteria, m_detail);
}

DbStatus HeadlessCustomerSales::run(Session &session, FlexGrid &grid)
{
    // The condition is built before the grid is touched, so a bad sale method leaves the grid as
    // it was.
    auto condition = criteriaText(session);
    if (!condition)
        return condition.error();
    const int decimals = session.settings().intZeroNumber;
    session.reportTypeId = m_detail ? CustomerSaleDetail::reportTypeId : CustomerSaleSum::reportTypeId;
    if (m_detail)
        CustomerSaleDetail::setupGrid(grid, decimals);
    else
        CustomerSaleSum::setupGrid(grid, decimals);
    // `criteriaText` has already released its own connection scope; the fill opens a new one.
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    if (m_detail)
        return CustomerSaleDetail::fill(scope.connection(), grid, condition.value(),
                                        m_criteria.levelSubtotals);
    return CustomerSaleSum::fill(scope.connection(), grid, condition.value());
}

} // namespace tallow
