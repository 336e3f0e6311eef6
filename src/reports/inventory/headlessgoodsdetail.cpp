/*
 * Drives the goods detail report from named control values instead of a dialog. `set` parses each
 * control into `m_criteria`. `criteriaText` returns the query that `GoodsDetail::sql` would run.
 * `run` fills the grid. All three share `m_criteria`, so values are set first and read afterwards.
 */
#include "headlessgoodsdetail.h"

#include "../../criteria/coderange.h"

namespace tallow {

// The `chk(i)` lines are built from `billKinds`, so each index names the kind it ticks, for
// example "chk(6) 仓库调拨单".
QStringList HeadlessGoodsDetail::controls() const
{
    QStringList kinds;
    for (size_t i = 0; i < GoodsDetail::billKinds().size(); ++i)
        kinds << QStringLiteral("chk(%1) %2").arg(i).arg(GoodsDetail::billKinds()[i].caption);
    return {"dtp1(0), dtp1(1)=yyyy-MM-dd (单据日期)",
            "chk(0..8)=0|1（默认全选）：" + kinds.join(QStringLiteral("，")), "txt(0), txt(1)=物料编码",
            "txt(2), txt(3)=仓库编码", "PC(0)=审核|全部"};
}

// Prefixes are tried in turn. A bad value returns a message naming the control and the value, and
// success returns `nullopt`.
std::optional<QString> HeadlessGoodsDetail::set(const QString &control, const QString &value)
{
    if (const auto i = ControlValue::index(control, QStringLiteral("dtp1"), 2)) {
        const auto d = ControlValue::date(value);
        if (!d)
            return QStringLiteral("%1 不接受值“%2”：日期请写成 yyyy-MM-dd。").arg(control, value);
        (*i == 0 ? m_criteria.from : m_criteria.to) = *d;
        return std::nullopt;
    }
    if (const auto i = ControlValue::index(control, QStringLiteral("chk"), 9)) {
        const auto tick = ControlValue::check(value);
        if (!tick)
            return QStringLiteral("%1 不接受值“%2”：复选框请给 0 或 1。").arg(control, value);
        m_criteria.kinds[size_t(*i)] = *tick;
        return std::nullopt;
    }
    if (const auto i = ControlValue::index(control, QStringLiteral("txt"), 4)) {
        // `txt(0)` and `txt(1)` are the item range; `txt(2)` and `txt(3)` are the warehouse range.
        QString *boxes[] = {&m_criteria.itemFrom, &m_criteria.itemTo, &m_criteria.stockFrom,
                            &m_criteria.stockTo};
        *boxes[*i] = value;
        return std::nullopt;
    }
    if (ControlValue::index(control, QStringLiteral("PC"), 1)) {
        // "审核" maps to code 1 and sets `auditedOnly`; "全部" maps to 2 and clears it.
        const auto code = ControlValue::coded(
            {{QStringLiteral("审核"), QStringLiteral("1")}, {QStringLiteral("全部"), QStringLiteral("2")}},
            value);
        if (!code)
            return QStringLiteral("%1 不接受值“%2”：请给 审核 或 全部。").arg(control, value);
        m_criteria.auditedOnly = *code == 1;
        return std::nullopt;
    }
    // An unknown control returns the list of available controls, so the caller sees what is
    // accepted.
    return QStringLiteral("报表 %1 没有控件 %2。可用的控件：%3")
        .arg(name(), control, controls().join(QStringLiteral("；")));
}

// A connection is opened only to look up the rights clause; the query text is returned without
// being run.
DbResult<QString> HeadlessGoodsDetail::criteriaText(Session &session)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    auto rights = userRightsClause(scope.connection(), session.settings().gLoginUserId,
                                   QStringLiteral("fitemidNumber"), false);
    if (!rights)
        return rights.error();
    return GoodsDetail::sql(m_criteria, rights.value());
}

DbStatus HeadlessGoodsDetail::run(Session &session, FlexGrid &grid)
{
    // The report type id is set before the connection is opened, so it is recorded even when the
    // connection fails.
    session.reportTypeId = GoodsDetail::reportTypeId;
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    return GoodsDetail::fill(scope.connection(), grid, m_criteria, session.settings().gLoginUserId,
                             session.settings().intZeroNumber);
}

} // namespace tallow
