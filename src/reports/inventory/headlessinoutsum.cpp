/*
 * Runs the receive/issue/balance summary, or its daily variant chosen by `m_kind`, from control
 * values. `Te` values become the where fragment that the stored procedure receives. `CheckN`
 * values set `m_options` through `InOutSum::optionOf`. `run` rebuilds that fragment, sets up the
 * grid for the chosen layout and then fills it.
 */
#include "headlessinoutsum.h"

namespace tallow {

QStringList HeadlessInOutSum::controls() const
{
    QStringList c{QStringLiteral("DTPicker1=yyyy-MM-dd (%1)").arg(m_kind.dateLabel), "Te(0), Te(1)=物料代码",
                  "Te(3), Te(2)=仓库代码（从、至）"};
    // The number of check controls and their captions come from the kind, so the daily and period
    // reports list different boxes.
    for (int n = 1; n <= InOutSum::checkCount(m_kind); ++n)
        c << QStringLiteral("Check%1=0|1 %2").arg(n).arg(InOutSum::checkCaption(m_kind, n));
    return c;
}

std::optional<QString> HeadlessInOutSum::set(const QString &control, const QString &value)
{
    if (const auto i = ControlValue::index(control, QStringLiteral("Te"), 4)) {
        m_te[*i] = value;
        return std::nullopt;
    }
    if (control.compare(QLatin1String("DTPicker1"), Qt::CaseInsensitive) == 0) {
        const auto d = ControlValue::date(value);
        if (!d)
            return QStringLiteral("%1 不接受值“%2”：日期请写成 yyyy-MM-dd。").arg(control, value);
        m_date = *d;
        return std::nullopt;
    }
    // The loop is bounded by `checkCount`, so `optionOf` is only asked for a check number it maps.
    for (int n = 1; n <= InOutSum::checkCount(m_kind); ++n) {
        if (control.compare(QStringLiteral("Check%1").arg(n), Qt::CaseInsensitive) == 0) {
            const auto tick = ControlValue::check(value);
            if (!tick)
                return QStringLiteral("%1 不接受值“%2”：复选框请给 0 或 1。").arg(control, value);
            *InOutSum::optionOf(m_options, m_kind, n) = *tick;
            return std::nullopt;
        }
    }
    return QStringLiteral("报表 %1 没有控件 %2。可用的控件：%3")
        .arg(name(), control, controls().join(QStringLiteral("；")));
}

DbResult<QString> HeadlessInOutSum::criteriaText(Session &session)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    // `Te(3)` is passed as the warehouse start and `Te(2)` as its end.
    return InOutSum::condition(scope.connection(), m_te[0], m_te[1], m_te[3], m_te[2],
                               session.settings().gLoginUserId);
}

DbStatus HeadlessInOutSum::run(Session &session, FlexGrid &grid)
{
    // `criteriaText` opens and closes its own connection; `fill` then gets a second one below.
    auto text = criteriaText(session);
    if (!text)
        return text.error();
    // The grid is set up with the same `byWarehouse` option that `fill` uses, so the columns line
    // up with the fields it reads.
    InOutSum::setupGrid(grid, m_kind, m_options.byWarehouse, session.settings().intZeroNumber);
    session.reportTypeId = m_kind.reportTypeId;
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    return InOutSum::fill(scope.connection(), grid, m_kind, m_date, m_options, text.value());
}

} // namespace tallow
