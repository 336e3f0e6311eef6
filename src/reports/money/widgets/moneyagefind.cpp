/*
 * Runs the receivables or payables aging from the shared money dialog. find creates the result
 * window on first use, rebuilds the condition from the current code boxes and fills the grid
 * through fillResult. OK runs find inside confirm, then writes the tip caption from the kind's
 * texts whether or not the fill succeeded.
 */
#include "reports/money/widgets/moneyagefind.h"

#include "reports/money/widgets/moneyageresult.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallow {

MoneyAgeFind::MoneyAgeFind(ReportContext &context, const MoneyAge::Kind &kind, QWidget *parent)
    : MoneyFindBase(context, {kind.findName, kind.title, kind.codeLabel, kind.itemClass, kind.supplier},
                    parent)
    , m_kind(kind)
{
    connect(cmdXPOK, &QPushButton::clicked, this, &MoneyAgeFind::cmdXPOK_Click);
}

MoneyAgeResult *MoneyAgeFind::result() const
{
    return qobject_cast<MoneyAgeResult *>(resultWindow());
}

bool MoneyAgeFind::find()
{
    if (!result()) {
        auto *window = new MoneyAgeResult(m_context, m_kind);
        window->setCriteriaDialog(this);
        setResultWindow(window);
    }
    const QString condition = MoneyAge::condition(codeBox(0)->text(), codeBox(1)->text());
    return fillResult(
        result(),
        [&](Connection &connection, FlexGrid &grid) {
            return MoneyAge::fill(connection, grid, m_kind, DTPicker1->date(), condition);
        },
        MessageIcon::Exclamation);
}

void MoneyAgeFind::cmdXPOK_Click()
{
    confirm([&] {
        const bool filled = find();
        if (result())
            result()->lblTip->setText(MoneyInfo::tipText(m_kind.texts, cutoffDateText(), codeRangeText()));
        return filled;
    });
}

} // namespace tallow
