/*
 * Builds the layout the money dialogs share and holds their picker. The constructor places the
 * label, the two code boxes with their search buttons, and the cut-off date. Form_Load must run
 * before a search button can pick anything. getBasicInfo writes a picked code back into the box
 * that asked for it, and the two text methods build the criteria captions from the current control
 * values.
 */
#include "reports/money/widgets/moneyfindbase.h"
#include "controls/widgets/datebox.h"

#include "reports/money/moneyinfo.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallow {

MoneyFindBase::MoneyFindBase(ReportContext &context, const Setup &setup, QWidget *parent)
    : CriteriaDialog(context, parent)
    , m_setup(setup)
{
    setObjectName(setup.objectName);
    setWindowTitle(setup.title);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(setup.codeLabel, this), 0, 0);
    // With i = 0 the from pair goes in column 1, and with i = 1 the to pair goes in column 3,
    // leaving column 2 for "至".
    for (int i = 0; i < 2; ++i) {
        auto *cell = new QHBoxLayout;
        cell->setSpacing(1);
        cell->addWidget(addCodeBox(QStringLiteral("Te"), i, setup.itemClass));
        cell->addWidget(seekButton(i));
        grid->addLayout(cell, 0, 1 + i * 2);
    }
    grid->addWidget(new QLabel(tr("至"), this), 0, 2);
    DTPicker1 = new DateBox(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    grid->addWidget(new QLabel(tr("截止日期："), this), 1, 0);
    grid->addWidget(DTPicker1, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdXPOK);
    buttons->addWidget(cmdXPClose);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
}

MoneyFindBase::~MoneyFindBase() = default;

void MoneyFindBase::Form_Load()
{
    m_picker = m_context.pickers.create();
    // Kind B prepares its picker with the option first, then the connection.
    m_picker->setPickOption(0);
    m_picker->setConnectString(m_context.session.settings().DBConnectionString);
    DTPicker1->setDate(QDate::currentDate());
}

QString MoneyFindBase::cutoffDateText() const
{
    // ISO format gives yyyy-MM-dd, the same text the date box shows.
    return DTPicker1->date().toString(Qt::ISODate);
}

QString MoneyFindBase::codeRangeText() const
{
    return MoneyInfo::rangeText(codeBox(0)->text(), codeBox(1)->text());
}

void MoneyFindBase::getBasicInfo(int index)
{
    QLineEdit *box = codeBox(index);
    if (!box || !m_picker)
        return;
    // The box's trimmed text is handed to the picker as its start text before the pick.
    m_picker->setStartText(box->text().trimmed());
    const DbStatus st = m_picker->pick(m_setup.itemClass, QStringLiteral("fNumber"), QString(),
                                       m_context.session.settings().DBConnectionString, 1, pickerAccessCode,
                                       0, QString(), QString());
    if (!st) {
        // pickerErrorsTitled chooses between a report with the critical icon and a plain message
        // carrying the error's user text.
        if (m_setup.pickerErrorsTitled)
            m_context.report(st.error(), MessageIcon::Critical);
        else
            m_context.messenger.message(st.error().userText(), MessageIcon::None, QString());
        return;
    }
    // An empty picked number leaves the box untouched.
    if (!m_picker->pickedNumber().isEmpty())
        box->setText(m_picker->pickedNumber());
}

} // namespace tallow
