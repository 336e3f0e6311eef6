/*
 * Runs the notice report from control values. `set` fills `m_criteria`, which `criteriaText` turns
 * into `Notice`'s query and `run` passes to `Notice::fill`.
 */
#include "headlessnotice.h"

#include "../../criteria/coderange.h"

namespace tallow {

QStringList HeadlessNotice::controls() const
{
    return {"txt(0), txt(1)=物料代码", "Check1=0|1 只显示不足与多余物料", "Check2=0|1 按批次汇总"};
}

std::optional<QString> HeadlessNotice::set(const QString &control, const QString &value)
{
    if (const auto i = ControlValue::index(control, QStringLiteral("txt"), 2)) {
        (*i == 0 ? m_criteria.itemFrom : m_criteria.itemTo) = value;
        return std::nullopt;
    }
    // The value is parsed before the control name is matched. A bad `Check1` or `Check2` value
    // therefore falls through to the closing refusal, which quotes both the control and the value.
    const auto tick = ControlValue::check(value);
    if (control.compare(QLatin1String("Check1"), Qt::CaseInsensitive) == 0 && tick) {
        m_criteria.limitsOnly = *tick;
        return std::nullopt;
    }
    if (control.compare(QLatin1String("Check2"), Qt::CaseInsensitive) == 0 && tick) {
        m_criteria.batches = *tick;
        return std::nullopt;
    }
    return QStringLiteral("报表 %1 不接受 %2=%3。可用的控件：%4")
        .arg(name(), control, value, controls().join(QStringLiteral("；")));
}

DbResult<QString> HeadlessNotice::criteriaText(Session &session)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    auto rights = userRightsClause(scope.connection(), session.settings().gLoginUserId,
                                   QStringLiteral("fItemNumber"), false);
    if (!rights)
        return rights.error();
    return Notice::sql(m_criteria, rights.value());
}

DbStatus HeadlessNotice::run(Session &session, FlexGrid &grid)
{
    session.reportTypeId = Notice::reportTypeId;
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    auto outcome = Notice::fill(scope.connection(), grid, m_criteria, session.settings().gLoginUserId,
                                session.settings().intZeroNumber);
    // Only the status of `Notice::fill`'s outcome is returned.
    return outcome.status();
}

} // namespace tallow
