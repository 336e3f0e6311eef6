/*
 * Runs the receivables or payables statement from a dialog holding a from/to code range and a
 * cut-off date. OK reads the condition first. Then, inside confirm, it lays out the result grid,
 * records the report type and criteria texts in the session, writes the tip caption and fills the
 * grid. The result window is created on first use and linked back to this dialog. The picker made
 * in Form_Load serves the two search buttons.
 */
#include "moneyinfofind.h"

#include "moneyinforesult.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallow {

MoneyInfoFind::MoneyInfoFind(ReportContext &context, const MoneyInfo::Kind &kind, QWidget *parent)
    : CriteriaDialog(context, parent)
    , m_kind(kind)
{
    setObjectName(kind.findName);
    setWindowTitle(kind.title);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(kind.codeLabel, this), 0, 0);
    // Each code box shares a cell with its search button: the from pair goes in column 1 and the
    // to pair in column 3, with "至" between them in column 2.
    for (int i = 0; i < 2; ++i) {
        auto *cell = new QHBoxLayout;
        cell->setSpacing(1);
        cell->addWidget(addCodeBox(QStringLiteral("Te"), i, kind.itemClass));
        cell->addWidget(seekButton(i));
        grid->addLayout(cell, 0, 1 + i * 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("至"), this), 0, 2);
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    grid->addWidget(new QLabel(QStringLiteral("截止日期："), this), 1, 0);
    grid->addWidget(DTPicker1, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdXPOK);
    buttons->addWidget(cmdXPClose);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    connect(cmdXPOK, &QPushButton::clicked, this, &MoneyInfoFind::cmdXPOK_Click);
}

MoneyInfoFind::~MoneyInfoFind() = default;

// Until this has created the picker, getBasicInfo returns without doing anything.
void MoneyInfoFind::Form_Load()
{
    m_picker = m_context.pickers.create();
    m_picker->setConnectString(m_context.session.settings().DBConnectionString);
    m_picker->setPickOption(0);
    DTPicker1->setDate(QDate::currentDate());
}

QString MoneyInfoFind::addMainSql() const
{
    return MoneyInfo::condition(codeBox(0)->text(), codeBox(1)->text());
}

void MoneyInfoFind::generateFindInfo()
{
    // Qt::ISODate gives yyyy-MM-dd, matching the date box's display format.
    m_context.session.cutoffDateText = DTPicker1->date().toString(Qt::ISODate);
    m_context.session.codeRangeText = MoneyInfo::rangeText(codeBox(0)->text(), codeBox(1)->text());
}

MoneyInfoResult *MoneyInfoFind::result() const
{
    return qobject_cast<MoneyInfoResult *>(resultWindow());
}

MoneyInfoResult *MoneyInfoFind::ensureResult()
{
    // The window is created only once. setCriteriaDialog lets the window call back into this
    // dialog, and result() finds the window again through the same cast.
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

// If no connection can be opened, the error is reported as critical and the grid keeps the layout
// setResultTitle gave it. gridFilled runs even when the fill fails, so the window shows whatever
// rows were added.
bool MoneyInfoFind::find(const QString &strSql)
{
    MoneyInfoResult *window = ensureResult();
    ConnectionScope scope(m_context.session.db);
    if (!scope.ok()) {
        m_context.report(scope.status().error(), MessageIcon::Critical);
        return false;
    }
    const DbStatus st =
        MoneyInfo::fill(scope.connection(), window->grid(), m_kind, DTPicker1->date(), strSql);
    window->gridFilled();
    if (!st) {
        m_context.report(st.error(), MessageIcon::Exclamation);
        return false;
    }
    return true;
}

void MoneyInfoFind::cmdXPOK_Click()
{
    // The condition is read before confirm and captured by reference. generateFindInfo must run
    // before the tip is built, because the tip reads the texts it stores in the session.
    const QString strSql = addMainSql();
    confirm([&] {
        setResultTitle();
        m_context.session.reportTypeId = m_kind.reportTypeId;
        generateFindInfo();
        result()->lblTip->setText(
            MoneyInfo::tipText(m_kind, m_context.session.cutoffDateText, m_context.session.codeRangeText));
        return find(strSql);
    });
}

void MoneyInfoFind::getBasicInfo(int index)
{
    QLineEdit *box = codeBox(index);
    if (!box || !m_picker)
        return;
    const DbStatus st = m_picker->pick(m_kind.itemClass, QStringLiteral("fNumber"), QString(),
                                       m_context.session.settings().DBConnectionString, 1, pickerAccessCode,
                                       0, QString(), QString());
    if (!st) {
        m_context.messenger.message(st.error().description(), MessageIcon::None,
                                    QString()); // plain, as kind B reports
        return;
    }
    // An empty picked number leaves the box as it was.
    if (!m_picker->pickedNumber().isEmpty())
        box->setText(m_picker->pickedNumber());
}

} // namespace tallow
