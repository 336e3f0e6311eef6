#include "headlessmoneyinfo.h"

namespace tallow {

QString HeadlessMoneyReport::name() const
{
    if (m_aging)
        return m_aging->supplier ? QStringLiteral("suppMoneyAge") : QStringLiteral("moneyAge");
    return m_statement->supplier ? QStringLiteral("suppMoneyInfo") : QStringLiteral("custMoneyInfo");
}

QStringList HeadlessMoneyReport::controls() const
{
    const QString label = m_aging ? m_aging->codeLabel : m_statement->codeLabel;
    return {QStringLiteral("Te(0), Te(1)=%1").arg(label), QStringLiteral("DTPicker1=yyyy-MM-dd (截止日期)")};
}

std::optional<QString> HeadlessMoneyReport::set(const QString &control, const QString &value)
{
    if (const auto i = ControlValue::index(control, QStringLiteral("Te"), 2)) {
        m_codes[*i] = value;
        return std::nullopt;
    }
    if (control.compare(QLatin1String("DTPicker1"), Qt::CaseInsensitive) == 0) {
        const auto d = ControlValue::date(value);
        if (!d)
            return QStringLiteral("%1 不接受值“%2”：日期请写成 yyyy-MM-dd。").arg(control, value);
        m_cutoff = *d;
        return std::nullopt;
    }
    return QStringLiteral("报表 %1 没有控件 %2。可用的控件：%3")
        .arg(name(), control, controls().join(QStringLiteral("；")));
}

DbResult<QString> HeadlessMoneyReport::criteriaText(Session &)
{
    return m_aging ? MoneyAge::condition(m_codes[0], m_codes[1])
                   : MoneyInfo::condition(m_codes[0], m_codes[1]);
}

DbStatus HeadlessMoneyReport::run(Session &session, FlexGrid &grid)
{
    session.reportTypeId = m_aging ? m_aging->reportTypeId : m_statement->reportTypeId;
    session.cutoffDateText = m_cutoff.toString(Qt::ISODate);
    session.codeRangeText = MoneyInfo::rangeText(m_codes[0], m_codes[1]);
    if (m_statement)
        MoneyInfo::setupGrid(grid, *m_statement);
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    const QString condition = criteriaText(session).value();
    if (m_aging)
        return MoneyAge::fill(scope.connection(), grid, *m_aging, m_cutoff, condition);
    return MoneyInfo::fill(scope.connection(), grid, *m_statement, m_cutoff, condition);
}

} // namespace tallow
