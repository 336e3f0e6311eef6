/*
 * Runs an aging report without its dialog. set stores the two code boxes and the cut-off date by
 * control name. criteriaText and run both build the same code-range condition, and run fills the
 * grid over a scoped connection.
 */
#include "headlessmoneyage.h"

namespace tallow {

QString HeadlessMoneyAge::name() const
{
    return m_kind.supplier ? QStringLiteral("suppMoneyAge") : QStringLiteral("moneyAge");
}

QStringList HeadlessMoneyAge::controls() const
{
    return {QStringLiteral("Te(0), Te(1)=%1").arg(m_kind.codeLabel),
            QStringLiteral("DTPicker1=yyyy-MM-dd (截止日期)")};
}

std::optional<QString> HeadlessMoneyAge::set(const QString &control, const QString &value)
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
    // Any other name is answered with the list of controls this report takes.
    return QStringLiteral("报表 %1 没有控件 %2。可用的控件：%3")
        .arg(name(), control, controls().join(QStringLiteral("；")));
}

DbResult<QString> HeadlessMoneyAge::criteriaText(Session &)
{
    return MoneyAge::condition(m_codes[0], m_codes[1]);
}

DbStatus HeadlessMoneyAge::run(Session &session, FlexGrid &grid)
{
    // The report type id is set on the session before the connection is opened, so it is set even
    // when opening fails.
    session.reportTypeId = m_kind.reportTypeId;
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    return MoneyAge::fill(scope.connection(), grid, m_kind, m_cutoff,
                          MoneyAge::condition(m_codes[0], m_codes[1]));
}

} // namespace tallow
