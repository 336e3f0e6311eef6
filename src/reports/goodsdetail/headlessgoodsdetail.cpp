/*
 * Lets the goods receive/issue detail run without its dialog. The constructor declares each
 * control under the dialog's widget name and binds it to a field of m_criteria, and criteriaText
 * and run both read that one Criteria. criteriaText opens a connection, builds the user's rights
 * and returns the statement sql makes. run fills the grid through GoodsDetail::fill.
 */
#include "reports/goodsdetail/headlessgoodsdetail.h"

#include "criteria/coderange.h"

namespace tallow {

HeadlessGoodsDetail::HeadlessGoodsDetail()
{
    declare(dateControl(QStringLiteral("dtp1(0)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "单据日期（起）")), m_criteria.from));
    declare(dateControl(QStringLiteral("dtp1(1)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "单据日期（止）")), m_criteria.to));
    // One check control per bill kind, named chk(0)..chk(8) and captioned from billKinds, so index
    // i agrees across the declarations, the dialog's boxes and Criteria::kinds.
    for (size_t i = 0; i < GoodsDetail::billKinds().size(); ++i)
        declare(checkControl(QStringLiteral("chk(%1)").arg(i), GoodsDetail::billKinds()[i].caption,
                             m_criteria.kinds[i]));
    declare(codeControl(QStringLiteral("txt(0)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "物料编码（从）")), m_criteria.itemFrom));
    declare(codeControl(QStringLiteral("txt(1)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "物料编码（至）")), m_criteria.itemTo));
    declare(codeControl(QStringLiteral("txt(2)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "仓库编码（从）")), m_criteria.stockFrom));
    declare(codeControl(QStringLiteral("txt(3)"),
                        QStringLiteral(QT_TRANSLATE_NOOP("Report", "仓库编码（至）")), m_criteria.stockTo));
    // Set by name like the others; its caption marks it for drill-down, where a from code equal to
    // the to code selects that code alone.
    declare(checkControl(QStringLiteral("exactCodes"),
                         QStringLiteral(QT_TRANSLATE_NOOP("Report", "起止相同的代码只取该代码（钻取）")),
                         m_criteria.exactCodes));
    // Code 1 (审核) sets auditedOnly; 2 (全部), the default, and any other code clear it.
    declare({.name = QStringLiteral("PC(0)"),
             .caption = QStringLiteral(QT_TRANSLATE_NOOP("Report", "单据状态")),
             .type = ControlType::Choice,
             .byDefault = QStringLiteral("全部"),
             .choices = {{QStringLiteral("审核"), QStringLiteral("1")},
                         {QStringLiteral("全部"), QStringLiteral("2")}},
             .apply = [this](const QVariant &code) { m_criteria.auditedOnly = code.toInt() == 1; }});
}

DbResult<QString> HeadlessGoodsDetail::criteriaText(Session &session)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    // Rights for the logged-in user are built on this connection for fitemidNumber, the same way
    // fill builds them, so the text returned is the statement fill would run.
    auto rights = userRightsClause(scope.connection(), session.settings().gLoginUserId,
                                   QStringLiteral("fitemidNumber"), false);
    if (!rights)
        return rights.error();
    return GoodsDetail::sql(m_criteria, rights.value());
}

RunFacts HeadlessGoodsDetail::facts(const Session &) const
{
    return {.reportTypeId = GoodsDetail::reportTypeId};
}

DbStatus HeadlessGoodsDetail::run(Session &session, FlexGrid &grid)
{
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    // intZeroNumber goes in as the number of decimals for quantities.
    return GoodsDetail::fill(scope.connection(), grid, m_criteria, session.settings().gLoginUserId,
                             session.settings().intZeroNumber);
}

} // namespace tallow
