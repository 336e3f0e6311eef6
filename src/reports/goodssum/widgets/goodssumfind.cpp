/*
 * Dialog for the goods summary: four boxes for the from and to year and period, and two item code
 * boxes with pickers. Form_Load seeds the period boxes from the session. On OK, reportCriteria
 * reads the boxes and checkOrder refuses a backwards range; confirm then runs findInfo. findInfo
 * makes the result window on first use, hands it the criteria for its bill summary and fills its
 * grid through GoodsSum::fill.
 */
#include "reports/goodssum/widgets/goodssumfind.h"

#include "reports/goodssum/widgets/goodssumresult.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallow {

GoodsSumFind::GoodsSumFind(ReportContext &context, QWidget *parent)
    : CriteriaDialog(context, parent)
{
    setObjectName(GoodsSum::findName);
    setWindowTitle(GoodsSum::title);
    auto *periods = new QGroupBox(tr("期间"), this);
    auto *periodGrid = new QGridLayout(periods);
    for (int i = 0; i < 4; ++i) {
        // The year and period boxes move on with Enter like the code boxes, without a picker.
        txt[i] = addCodeBox(QStringLiteral("txt"), 10 + i, 0);
        txt[i]->setObjectName(QStringLiteral("txt(%1)").arg(i));
        // The validator lets any number up to 9999 through, periods included; a period beyond 12
        // is refused later by checkOrder.
        txt[i]->setValidator(new QIntValidator(0, 9999, txt[i]));
        seekButton(10 + i)->hide();
        // i / 2 picks the row (from on row 0, to on row 1) and (i % 2) * 2 the column, with the
        // label just right of it: box 3, the to period, sits at row 1, column 2, and its label 期
        // at column 3.
        periodGrid->addWidget(txt[i], i / 2, (i % 2) * 2);
        periodGrid->addWidget(new QLabel(i % 2 == 0 ? tr("年") : tr("期"), periods), i / 2, (i % 2) * 2 + 1);
    }
    auto *items = new QGroupBox(tr("存货代码"), this);
    auto *itemRow = new QHBoxLayout(items);
    for (int i = 0; i < 2; ++i) {
        QLineEdit *box = addCodeBox(QStringLiteral("txt1"), i, 3);
        box->setProperty("Tag", 3);
        itemRow->addWidget(box);
        itemRow->addWidget(seekButton(i));
        if (i == 0)
            itemRow->addWidget(new QLabel(tr("至"), items));
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdXPOK);
    buttons->addWidget(cmdXPClose);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(periods);
    outer->addWidget(items);
    outer->addLayout(buttons);
    connect(cmdXPOK, &QPushButton::clicked, this, &GoodsSumFind::cmdXPOK_Click);
}

void GoodsSumFind::Form_Load()
{
    const SessionSettings &s = m_context.session.settings();
    for (int i = 0; i < 4; ++i)
        txt[i]->setText(QString::number(i % 2 == 0 ? s.gCurrentYear : s.gCurrentPeriod));
}

std::optional<GoodsSum::Criteria> GoodsSumFind::reportCriteria() const
{
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Spaces around the number are accepted; an empty or non-numeric box fails ok and stops
        // the loop at the first bad box with one message.
        values[i] = txt[i]->text().trimmed().toInt(&ok);
        if (!ok) {
            m_context.messenger.message(tr("请输入整数的年份和期间。"), MessageIcon::Critical,
                                        m_context.title());
            return std::nullopt;
        }
    }
    GoodsSum::Criteria c;
    c.fromYear = values[0];
    c.fromPeriod = values[1];
    c.toYear = values[2];
    c.toPeriod = values[3];
    // Item codes are passed untrimmed, as Criteria holds them.
    c.itemFrom = codeBox(0)->text();
    c.itemTo = codeBox(1)->text();
    return c;
}

GoodsSumResult *GoodsSumFind::result() const
{
    return qobject_cast<GoodsSumResult *>(resultWindow());
}

bool GoodsSumFind::findInfo()
{
    const auto c = reportCriteria();
    if (!c)
        return false;
    // The result window is made once and reused, so later OKs refill the same window.
    if (!result()) {
        auto *window = new GoodsSumResult(m_context);
        window->setCriteriaDialog(this);
        setResultWindow(window);
    }
    const SessionSettings &s = m_context.session.settings();
    // The criteria are stored before the fill, so the window's bill summary later uses the same
    // range this fill used.
    result()->setCriteria(*c);
    return fillResult(result(), [&](Connection &connection, FlexGrid &grid) {
        return GoodsSum::fill(connection, grid, *c, s.gLoginUserId, s.intZeroNumber);
    });
}

void GoodsSumFind::cmdXPOK_Click()
{
    const auto c = reportCriteria();
    if (!c)
        return;
    // When reportCriteria returns nothing it has already shown its message. The order check lives
    // here, not in findInfo, so a direct call to findInfo skips it.
    if (const QString refused = GoodsSum::checkOrder(*c); !refused.isEmpty()) {
        m_context.messenger.message(refused, MessageIcon::Critical, m_context.title());
        return;
    }
    confirm([this] { return findInfo(); });
}

void GoodsSumFind::getBasicInfo(int index)
{
    pickWithOwnPicker(index);
}

QString GoodsSumFind::criteriaLine() const
{
    // A full-width space ends the period text before the item range that codeRange builds from
    // code boxes 0 and 1.
    return tr("期间：%1 年第 %2 期 至 %3 年第 %4 期　")
               .arg(txt[0]->text(), txt[1]->text(), txt[2]->text(), txt[3]->text()) +
           codeRange(tr("存货"), 0, 1);
}

} // namespace tallow
