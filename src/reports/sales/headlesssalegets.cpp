/*
 * Runs the sales gross profit report from control values. `set` writes each pair into
 * `SaleGets::Criteria` and returns a message for any pair it rejects. `criteriaText` returns the
 * SQL statement itself. `run` sets the report type and hands the criteria to `SaleGets::fill`.
 */
#include "headlesssalegets.h"

namespace tallow {

QStringList HeadlessSaleGets::controls() const
{
    return {"Option1=1 按客户(明细)（默认） Option2=1 按客户(汇总) Option3=1 按存货(汇总)",
            "txt(0), txt(1)=客户", "txt(2), txt(3)=存货", "dtp(0), dtp(1)=yyyy-MM-dd (日期)"};
}

std::optional<QString> HeadlessSaleGets::set(const QString &control, const QString &value)
{
    // txt(0) to txt(3) map in order to the customer from, customer to, item from and item to
    // boxes.
    if (const auto i = ControlValue::index(control, QStringLiteral("txt"), 4)) {
        QString *boxes[] = {&m_criteria.customerFrom, &m_criteria.customerTo, &m_criteria.itemFrom,
                            &m_criteria.itemTo};
        *boxes[*i] = value;
        return std::nullopt;
    }
    if (const auto i = ControlValue::index(control, QStringLiteral("dtp"), 2)) {
        const auto d = ControlValue::date(value);
        if (!d)
            return QStringLiteral("%1 不接受值“%2”：日期请写成 yyyy-MM-dd。").arg(control, value);
        (*i == 0 ? m_criteria.from : m_criteria.to) = *d;
        return std::nullopt;
    }
    // Only the value "1" selects a mode: Option2=1 picks the customer summary, while Option2=0
    // falls through to the error message. With no option set, the detail mode default stays.
    for (int n = 1; n <= 3; ++n) {
        if (control.compare(QStringLiteral("Option%1").arg(n), Qt::CaseInsensitive) == 0 &&
            value.trimmed() == QLatin1String("1")) {
            m_criteria.mode = SaleGets::Mode(n);
            return std::nullopt;
        }
    }
    return QStringLiteral("报表 %1 不接受 %2=%3。可用的控件：%4")
        .arg(name(), control, value, controls().join(QStringLiteral("；")));
}

// No connection is needed here, because the statement depends only on the criteria.
DbResult<QString> HeadlessSaleGets::criteriaText(Session &)
{
    return SaleGets::sql(m_criteria);
}

DbStatus HeadlessSaleGets::run(Session &session, FlexGrid &grid)
{
    session.reportTypeId = SaleGets::reportTypeId;
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    return SaleGets::fill(scope.connection(), grid, m_criteria, session.settings().intZeroNumber);
}

} // namespace tallow
