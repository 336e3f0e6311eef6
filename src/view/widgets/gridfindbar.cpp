/*
 * Builds a hidden one-line search row for a grid: a captioned text box, 下一个 and 关闭 buttons, and a
 * status label that takes the spare width. Enter in the box and 下一个 both run findNext, which trims
 * the text, asks the grid view to move to the next match and shows a not-found message when the
 * view reports none. Typing in the box clears that message, and Esc or 关闭 hides the bar.
 */
#include "view/widgets/gridfindbar.h"

#include "controls/widgets/flexgridview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tallow {

GridFindBar::GridFindBar(FlexGridView *view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("findBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(tr("查找："), this);
    layout->addWidget(caption);
    findText = new QLineEdit(this);
    caption->setBuddy(findText);
    findText->setObjectName(QStringLiteral("findText"));
    findText->setPlaceholderText(tr("代码、名称或数字"));
    findText->setMaximumWidth(260);
    layout->addWidget(findText);
    auto *next = new QPushButton(tr("下一个"), this);
    next->setObjectName(QStringLiteral("findNext"));
    layout->addWidget(next);
    auto *close = new QPushButton(tr("关闭"), this);
    layout->addWidget(close);
    status = new QLabel(this);
    layout->addWidget(status, 1);
    connect(findText, &QLineEdit::returnPressed, this, &GridFindBar::findNext);
    // textEdited fires only on user typing, so the stale not-found message goes as soon as the
    // search text changes by hand.
    connect(findText, &QLineEdit::textEdited, status, &QLabel::clear);
    connect(next, &QPushButton::clicked, this, &GridFindBar::findNext);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    // The bar starts hidden; open() is the way to show it.
    hide();
}

void GridFindBar::open()
{
    show();
    findText->setFocus();
    findText->selectAll();
}

void GridFindBar::findNext()
{
    const QString what = findText->text().trimmed();
    // Blank or whitespace-only text searches nothing and leaves the status as it was.
    if (what.isEmpty())
        return;
    // A hit clears any earlier not-found message.
    status->setText(m_view->findNext(what) ? QString() : tr("找不到“%1”").arg(what));
}

void GridFindBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        // Focus goes back to the grid so keyboard work continues there once the bar disappears.
        m_view->setFocus();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tallow
