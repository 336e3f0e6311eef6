/*
 * The statement dialog, built on the shared money dialog. OK reads the condition, lays out the
 * result grid, writes the tip from the current controls and then fills through fillResult. The
 * result window is made once and linked back, so its Refresh can call addMainSql, setResultTitle
 * and find again.
 */
#include "reports/money/widgets/moneyinfofind.h"

#include "reports/money/widgets/moneyinforesult.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallow {

MoneyInfoFind::MoneyInfoFind(ReportContext &context, const MoneyInfo::Kind &kind, QWidget *parent)
    : MoneyFindBase(context, {kind.findName, kind.title, kind.codeLabel, kind.itemClass, false}, parent)
    , m_kind(kind)
{
    connect(cmdXPOK, &QPushButton::clicked, this, &MoneyInfoFind::cmdXPOK_Click);
}

QString MoneyInfoFind::addMainSql() const
{
    // exactCodes() switches the range match from AsTyped to Exactly.
    return MoneyInfo::condition(codeBox(0)->text(), codeBox(1)->text(),
                                exactCodes() ? SameCode::Exactly : SameCode::AsTyped);
}

MoneyInfoResult *MoneyInfoFind::result() const
{
    return qobject_cast<MoneyInfoResult *>(resultWindow());
}

MoneyInfoResult *MoneyInfoFind::ensureResult()
{
    if (!result()) {
        auto *window = new MoneyInfoResult(m_context, m_kind);
        window->setCriteriaDialog(this);
        setResultWindow(window);
    }
    return result();
}

bool MoneyInfoFind::setResultTitle()
{
    MoneyInfo::setupGrid(ensureResult()->grid(), m_kind);
    result()->gridFilled();
    return true;
}

bool MoneyInfoFind::find(const QString &strSql)
{
    MoneyInfoResult *window = ensureResult();
    return fillResult(
        window,
        [&](Connection &connection, FlexGrid &grid) {
            return MoneyInfo::fill(connection, grid, m_kind, DTPicker1->date(), strSql);
        },
        MessageIcon::Exclamation);
}

void MoneyInfoFind::cmdXPOK_Click()
{
    const QString strSql = addMainSql();
    confirm([&] {
        // setResultTitle creates the result window if needed, so result() is non-null on the next
        // line.
        setResultTitle();
        result()->lblTip->setText(MoneyInfo::tipText(m_kind, cutoffDateText(), codeRangeText()));
        return find(strSql);
    });
}

} // namespace tallow
