/*
 * The criteria dialog of the stock level comparison, with two item code boxes, their picker
 * buttons and two check boxes; OK runs findInfo through confirm. findInfo makes the result window
 * on its first run, then fills the window's grid through Notice::fill. The fill uses the criteria
 * read through HeadlessNotice's declarations, the login user and the decimals setting. On success
 * the window's tip label shows the count and time line. criteriaLine gives the item range followed
 * by the captions of the ticked boxes.
 */
#include "reports/notice/widgets/noticefind.h"

#include "reports/notice/headlessnotice.h"
#include "reports/widgets/typedcriteria.h"

#include "view/widgets/chartwindow.h"

#include "view/widgets/resultwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallow {

namespace {

// frmNoticeResult: Filter without modality, no Refresh button, the status line above the grid.
ResultWindow *makeResult(ReportContext &context)
{
    // The window is built from the report's key, form name, title and report type id, so it
    // carries the same identity as the registry entry.
    ResultWindow::Config c = ResultWindow::Config::named(ReportKey::StockNotice, Notice::formName,
                                                         Notice::title, Notice::reportTypeId);
    c.criteriaLine = true;
    c.chart = int(ChartWindow::Kind::StockLevels);
    auto *w = new ResultWindow(context, c);
    w->button(QStringLiteral("Refresh"))->setVisible(false);
    // lblTip is renamed lblTitle, and this placeholder text stays until a successful findInfo
    // replaces it with the outcome's status line.
    w->lblTip->setObjectName(QStringLiteral("lblTitle"));
    w->lblTip->setText(NoticeFind::tr("单据总数及取数时间"));
    return w;
}

} // namespace

NoticeFind::NoticeFind(ReportContext &context, QWidget *parent)
    : CriteriaDialog(context, parent)
{
    setObjectName(Notice::findName);
    setWindowTitle(Notice::title);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("物料代码："), this));
    for (int i = 0; i < 2; ++i) {
        // The boxes are txt(0) and txt(1), each tagged 3 and followed by its own seek button; only
        // the first is followed by the 至 label, giving "from box, button, 至, to box, button".
        QLineEdit *box = addCodeBox(QStringLiteral("txt"), i, 3);
        box->setProperty("Tag", 3);
        row->addWidget(box);
        row->addWidget(seekButton(i));
        if (i == 0)
            row->addWidget(new QLabel(tr("至："), this));
    }
    Check1 = new QCheckBox(tr("只显示不足与多余物料"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(tr("按批次汇总"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdXPOK);
    buttons->addWidget(cmdXPClose);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(row);
    outer->addWidget(Check1);
    outer->addWidget(Check2);
    outer->addLayout(buttons);
    connect(cmdXPOK, &QPushButton::clicked, this, &NoticeFind::cmdXPOK_Click);
}

Notice::Criteria NoticeFind::reportCriteria() const
{
    // The dialog is read through the headless report's control declarations, so a dialog run and a
    // headless run with the same values build the same Criteria.
    return typedCriteria<HeadlessNotice>(*this);
}

ResultWindow *NoticeFind::result() const
{
    return qobject_cast<ResultWindow *>(resultWindow());
}

bool NoticeFind::findInfo()
{
    // The result window is made once, linked back to this dialog and kept; later runs refill the
    // same window.
    if (!result()) {
        ResultWindow *window = makeResult(m_context);
        window->setCriteriaDialog(this);
        setResultWindow(window);
    }
    const SessionSettings &s = m_context.session.settings();
    QString statusLine;
    // statusLine is captured by reference and set only when Notice::fill succeeds; a failed fill
    // returns its error as the lambda's status, filled comes back false, and the label keeps its
    // old text.
    const bool filled = fillResult(result(), [&](Connection &connection, FlexGrid &grid) -> DbStatus {
        auto outcome = Notice::fill(connection, grid, reportCriteria(), s.gLoginUserId, s.intZeroNumber);
        if (!outcome)
            return outcome.error();
        statusLine = outcome->statusLine;
        return DbStatus::success();
    });
    if (filled)
        result()->lblTip->setText(statusLine);
    return filled;
}

QString NoticeFind::criteriaLine() const
{
    QStringList parts{codeRange(tr("物料"), 0, 1)};
    for (QCheckBox *box : {Check1, Check2})
        if (box->isChecked())
            parts << box->text();
    // For example, an item range with only Check2 ticked gives the range text, a full-width space,
    // then 按批次汇总.
    return parts.join(QStringLiteral("　"));
}

void NoticeFind::cmdXPOK_Click()
{
    confirm([this] { return findInfo(); });
}

} // namespace tallow
