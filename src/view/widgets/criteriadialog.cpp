#include "view/widgets/criteriadialog.h"

#include "view/widgets/componentlocale.h"

#include "controls/widgets/flexgridview.h"
#include "criteria/controldecl.h"
#include "session/procedurecatalog.h"
#include "session/sharedconnection.h"
#include "session/sqltext.h"
#include "view/widgets/reportprogress.h"
#include "view/widgets/resultwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace tallow {

namespace {

// The small magnifier of the search buttons.
QIcon seekIcon()
{
    static const QIcon icon = [] {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 70, 130), 2));
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.drawLine(QPointF(9, 9), QPointF(14, 14));
        return QIcon(pm);
    }();
    return icon;
}

} // namespace

CriteriaDialog::CriteriaDialog(ReportContext &context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
{
    useComponentLocale(*this);
    cmdXPOK = new QPushButton(tr("确定(&Q)"), this);
    cmdXPOK->setObjectName(QStringLiteral("cmdXPOK"));
    cmdXPClose = new QPushButton(tr("取消(&E)"), this);
    cmdXPClose->setObjectName(QStringLiteral("cmdXPClose"));
    cmdXPOK->setAutoDefault(false);
    cmdXPClose->setAutoDefault(false);
    connect(cmdXPClose, &QPushButton::clicked, this, &CriteriaDialog::cmdXPClose_Click);
}

QLineEdit *CriteriaDialog::addCodeBox(const QString &boxArray, int index, int itemClass)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("%1(%2)").arg(boxArray).arg(index));
    // A longer code is not cut silently: 确定 says how long a code may be (codesFit).
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this] {
        if (!m_settingControl)
            m_exactCodes = false;
    });
    m_boxes.insert(index, box);
    m_itemClass.insert(index, itemClass);
    auto *seek = new QToolButton(this);
    seek->setObjectName(QStringLiteral("ImgSeek(%1)").arg(index));
    seek->setIcon(seekIcon());
    seek->setFocusPolicy(Qt::NoFocus);
    seek->setToolTip(tr("选择（F7）"));
    seek->setAutoRaise(true);
    m_seeks.insert(index, seek);
    connect(seek, &QToolButton::clicked, this, [this, index, box] {
        getBasicInfo(index);
        box->setFocus();
    });
    return box;
}

void CriteriaDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter on a button with the cursor presses it (确定 runs, 取消 cancels); elsewhere it never
    // confirms the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CriteriaDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_enterMovesOn.contains(watched)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild(); // in the dates and lists as in the code boxes
            return true;
        }
    }
    auto *box = qobject_cast<QLineEdit *>(watched);
    const int index = box ? m_boxes.key(box, -1) : -1;
    if (index >= 0 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild(); // Enter moves on like Tab; it never confirms the dialog
            return true;
        }
        if (key->key() == Qt::Key_F7) {
            getBasicInfo(index);
            return true;
        }
    }
    if (index >= 0 && event->type() == QEvent::FocusIn && m_selectOnFocus) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

void CriteriaDialog::getBasicInfo(int index)
{
    Q_UNUSED(index);
}

void CriteriaDialog::pickWithOwnPicker(int index)
{
    QLineEdit *box = codeBox(index);
    const int itemClass = box ? box->property("Tag").toInt() : 0;
    if (!box || itemClass == 0)
        return;
    std::unique_ptr<BasicInfoPicker> picker = m_context.pickers.create();
    picker->setItemClass(itemClass);
    picker->setStartText(box->text().trimmed());
    const DbStatus st = picker->pick(itemClass, QStringLiteral("fNumber"), QString(),
                                     m_context.session.settings().DBConnectionString, 1, pickerAccessCode, 0,
                                     QString(), QString());
    if (!st) {
        m_context.report(st.error(), MessageIcon::Critical);
        return;
    }
    if (!picker->pickedNumber().isEmpty())
        box->setText(picker->pickedNumber());
}

bool CriteriaDialog::codesFit()
{
    for (const ControlDecl &d : std::as_const(m_declared)) {
        auto *box = d.type == ControlType::Code ? findChild<QLineEdit *>(d.name) : nullptr;
        QString why;
        if (box && !parseControlValue(d, box->text(), &why)) {
            m_context.messenger.message(tr("%1最多 %2 个字符，这里有 %3 个，请改短。")
                                            .arg(d.caption)
                                            .arg(maxCodeLength)
                                            .arg(characterCount(box->text().trimmed())),
                                        MessageIcon::Exclamation, m_context.title());
            box->setFocus();
            box->selectAll();
            return false;
        }
    }
    return true;
}

void CriteriaDialog::confirm(const std::function<bool()> &find)
{
    if (!codesFit())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool filled = find();
    QApplication::restoreOverrideCursor();
    if (!filled)
        return;
    hide();
    showCriteriaLine();
    if (m_result) {
        m_result->show();
        m_result->raise();
        m_result->activateWindow();
        if (auto *window = qobject_cast<ResultWindow *>(m_result.data()))
            window->vsf1->setFocus(); // the keys move through the rows at once, Enter opens one
    }
}

bool CriteriaDialog::fillResult(ResultWindow *window,
                                const std::function<DbStatus(Connection &, FlexGrid &)> &fill,
                                MessageIcon failureIcon)
{
    ConnectionScope scope(m_context.session.db);
    if (!scope.ok()) {
        m_context.report(scope.status().error(), MessageIcon::Critical);
        return false;
    }
    // Filled aside: a query the user stops leaves the window as it was, and the dialog open.
    FlexGrid filled = window->gridForRefill();
    DbStatus st = DbStatus::success();
    {
        // Over the window the user looks at: this dialog while it shows, else the result window (a
        // refresh or a drill-down runs with the dialog hidden), so the progress opens centred on it.
        QWidget *owner = this;
        if (!isVisible() && window->isVisible())
            owner = window;
        ReportProgress progress(scope.connection(), owner);
        st = fill(scope.connection(), filled);
        if (progress.cancelled())
            return false;
    }
    window->setRun({criteria(), runFacts()}); // before the grid: its layout picks the template by it
    window->takeGrid(std::move(filled));
    if (!st) {
        m_context.report(conditionTooLong(st.error()).value_or(st.error()), failureIcon);
        return false;
    }
    return true;
}

std::optional<DbError> CriteriaDialog::conditionTooLong(const DbError &error) const
{
    // The procedure refused a condition longer than its parameter: say which box made it so.
    static const QRegularExpression call(QStringLiteral("^exec (\\w+) @strSql$"));
    const QRegularExpressionMatch m = call.match(error.statement);
    const ProcedureSignature *procedure = m.hasMatch() ? findProcedure(m.captured(1)) : nullptr;
    if (!procedure)
        return std::nullopt;
    int limit = 0;
    for (const ParameterDecl &p : procedure->parameters)
        if (p.name == QLatin1String("strSql"))
            limit = p.size;
    QString longest;
    qsizetype length = 0;
    for (const ControlDecl &d : m_declared)
        if (d.type == ControlType::Code)
            if (const QString value = controlValue(d.name); value.size() > length) {
                length = value.size();
                longest = d.caption.isEmpty() ? d.name : d.caption;
            }
    if (longest.isEmpty())
        return std::nullopt;
    return DbError{tr("代码合起来太长：这张报表的全部条件最多只能有 %3 个字符。最长的代码在“%1”中"
                      "（%2 个字符），请输入较短的代码。")
                       .arg(longest)
                       .arg(length)
                       .arg(limit),
                   error.statement};
}

QString CriteriaDialog::codeRange(const QString &caption, int from, int to) const
{
    const QString a = codeBox(from) ? codeBox(from)->text().trimmed() : QString();
    const QString b = codeBox(to) ? codeBox(to)->text().trimmed() : QString();
    QString range;
    if (a.isEmpty() && b.isEmpty())
        range = tr("全部");
    else if (b.isEmpty())
        range = a + tr(" 起");
    else if (a.isEmpty())
        range = tr("至 ") + b;
    else
        range = a == b ? a : a + tr(" 至 ") + b;
    return caption + tr("：") + range;
}

QString CriteriaDialog::dateRange(const QString &caption, const QDateEdit *from, const QDateEdit *to)
{
    return caption + tr("：") + from->date().toString(Qt::ISODate) + tr(" 至 ") +
           to->date().toString(Qt::ISODate);
}

void CriteriaDialog::showCriteriaLine()
{
    if (auto *window = qobject_cast<ResultWindow *>(m_result.data()))
        window->setCriteriaLine(criteriaLine());
}

void CriteriaDialog::bindControls(const QList<ControlDecl> &declarations)
{
    m_declared.clear();
    for (ControlDecl d : declarations) {
        d.apply = {}; // the declaring report's fields are not this dialog's
        m_declared << d;
    }
}

Criteria CriteriaDialog::criteria() const
{
    Criteria c;
    for (const ControlDecl &d : m_declared)
        if (d.type != ControlType::GridCell) // the condition grid's rows go into the condition text
            c.set(d.name, controlValue(d.name));
    return c;
}

std::optional<QString> CriteriaDialog::setCriteria(const Criteria &criteria)
{
    for (const ControlDecl &d : m_declared)
        if (d.type != ControlType::GridCell && criteria.has(d.name))
            if (auto error = setControl(d.name, criteria.value(d.name)))
                return error;
    return std::nullopt;
}

QStringList CriteriaDialog::missingControls() const
{
    QStringList missing;
    for (const ControlDecl &d : m_declared)
        if (d.name != Criteria::exactCodesName() && !findChild<QWidget *>(d.name))
            missing << d.name;
    return missing;
}

QString CriteriaDialog::controlValue(const QString &name) const
{
    if (name == Criteria::exactCodesName())
        return m_exactCodes ? QStringLiteral("1") : QStringLiteral("0");
    QWidget *w = findChild<QWidget *>(name);
    if (auto *date = qobject_cast<QDateEdit *>(w))
        return date->date().toString(Qt::ISODate);
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    if (auto *tick = qobject_cast<QAbstractButton *>(w))
        return tick->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *list = qobject_cast<QComboBox *>(w))
        return list->currentText();
    return QString();
}

std::optional<QString> CriteriaDialog::setControl(const QString &name, const QString &value)
{
    if (name == Criteria::exactCodesName()) {
        m_exactCodes = value == QLatin1String("1");
        return std::nullopt;
    }
    const QScopedValueRollback setting(m_settingControl, true);
    QWidget *w = findChild<QWidget *>(name);
    if (auto *date = qobject_cast<QDateEdit *>(w)) {
        QString why;
        const auto d = parseControlValue({.name = name, .type = ControlType::Date}, value, &why);
        if (!d)
            return why;
        date->setDate(d->toDate());
    } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
        line->setText(value);
    } else if (auto *tick = qobject_cast<QAbstractButton *>(w); tick && tick->isCheckable()) {
        tick->setChecked(value == QLatin1String("1"));
    } else if (auto *list = qobject_cast<QComboBox *>(w)) {
        const int i = list->findText(value);
        if (i < 0)
            return tr("%1 没有“%2”这一项").arg(name, value);
        list->setCurrentIndex(i);
    } else {
        return tr("%1 没有控件 %2").arg(windowTitle(), name);
    }
    return std::nullopt;
}

bool CriteriaDialog::checkDateOrder(const QDateEdit *from, const QDateEdit *to)
{
    if (from->date() <= to->date())
        return true;
    m_context.messenger.message(
        tr("起始日期 %1 晚于截止日期 %2，请重新输入。")
            .arg(from->date().toString(Qt::ISODate), to->date().toString(Qt::ISODate)),
        MessageIcon::Exclamation, m_context.title());
    return false;
}

namespace {

// What a screen reader says for a widget now: its own name, its label's or its text.
QString spokenName(QWidget *w)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The widget that follows a label in the layout that holds it, or null.
QWidget *followingWidget(QLayout *layout, const QWidget *label)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == label) {
            for (int j = i + 1; j < layout->count(); ++j)
                if (QWidget *w = layout->itemAt(j)->widget())
                    return w;
            return nullptr;
        }
        if (QLayout *inner = item->layout())
            if (QWidget *w = followingWidget(inner, label))
                return w;
    }
    return nullptr;
}

// The texts the report's core hands a dialog (its title, a tick box's caption, a date's label) are
// Chinese; in another language they are looked up among the reports' texts when the dialog is first
// shown. Texts the dialog translated itself are not found there and stay as they are. Lists are
// left alone: their captions are what a report takes and stores.
void translateReportTexts(QWidget *dialog)
{
    const auto translated = [](const QString &text) {
        return QCoreApplication::translate("Report", text.toUtf8().constData());
    };
    dialog->setWindowTitle(translated(dialog->windowTitle()));
    for (QLabel *label : dialog->findChildren<QLabel *>())
        label->setText(translated(label->text()));
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        button->setText(translated(button->text()));
    for (QGroupBox *group : dialog->findChildren<QGroupBox *>())
        group->setTitle(translated(group->title()));
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, translated(tabs->tabText(i)));
}

} // namespace

void CriteriaDialog::nameFields()
{
    // The caption the report declares for a control ("物料代码（从）").
    for (const ControlDecl &d : std::as_const(m_declared)) {
        QWidget *w = d.caption.isEmpty() ? nullptr : findChild<QWidget *>(d.name);
        if (!w || !w->accessibleName().isEmpty())
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && !button->text().isEmpty())
            continue; // a tick box says its own text
        w->setAccessibleName(QCoreApplication::translate("Report", d.caption.toUtf8().constData()));
    }
    // A label names the field that follows it.
    for (QLabel *label : findChildren<QLabel *>()) {
        QWidget *holder = label->parentWidget();
        QWidget *next = !label->buddy() && holder && holder->layout()
                            ? followingWidget(holder->layout(), label)
                            : nullptr;
        if (next && (next->focusPolicy() & Qt::TabFocus) && !qobject_cast<QLabel *>(next) &&
            spokenName(next).isEmpty())
            label->setBuddy(next);
    }
    // What is still unnamed goes by its group's title, numbered where the group holds several.
    QHash<QGroupBox *, int> unnamedIn;
    for (QWidget *w : tabStopsAsShown()) {
        if (!spokenName(w).isEmpty())
            continue;
        QGroupBox *group = nullptr;
        for (QWidget *p = w->parentWidget(); p && p != this && !group; p = p->parentWidget())
            group = qobject_cast<QGroupBox *>(p);
        if (group) {
            const int n = ++unnamedIn[group];
            w->setAccessibleName(n == 1 ? group->title()
                                        : QStringLiteral("%1 %2").arg(group->title()).arg(n));
        }
    }
    // A code box's search button: "选择" and the box's name.
    for (auto it = m_seeks.cbegin(); it != m_seeks.cend(); ++it)
        if (QLineEdit *box = m_boxes.value(it.key()); box && it.value()->accessibleName().isEmpty())
            it.value()->setAccessibleName(tr("选择") + spokenName(box));
}

void CriteriaDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_tabsOrdered) {
        m_tabsOrdered = true;
        translateReportTexts(this);
        nameFields();
        // Once the boxes have their places on the screen.
        QMetaObject::invokeMethod(this, &CriteriaDialog::orderTabsAsShown, Qt::QueuedConnection);
    }
}

QList<QWidget *> CriteriaDialog::tabStopsAsShown() const
{
    // The controls a user tabs to: a date box or a list counts once, not its inner line edit;
    // a tab widget by its tab bar; only what is shown and can take the focus.
    const auto composite = [](QWidget *w) {
        return qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w);
    };
    QList<QWidget *> stops;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(this) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            qobject_cast<QTabWidget *>(w))
            continue;
        bool inner = false;
        for (QWidget *p = w->parentWidget(); p && p != this && !inner; p = p->parentWidget())
            inner = composite(p);
        if (!inner)
            stops << w;
    }
    const auto place = [this](QWidget *w) { return w->mapTo(this, QPoint(0, 0)); };
    std::stable_sort(stops.begin(), stops.end(), [&](QWidget *a, QWidget *b) {
        const QPoint pa = place(a), pb = place(b);
        // One line when their tops are within half a box's height of each other.
        const int tolerance = std::max(4, std::min(a->height(), b->height()) / 2);
        if (std::abs(pa.y() - pb.y()) > tolerance)
            return pa.y() < pb.y();
        return pa.x() < pb.x();
    });
    return stops;
}

bool CriteriaDialog::focusNextPrevChild(bool next)
{
    // Where the boxes stand now decides, whenever the focus moves on.
    const QList<QWidget *> stops = tabStopsAsShown();
    QWidget *focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < stops.size() && at < 0; ++i)
        if (focus && (stops[i] == focus || stops[i]->isAncestorOf(focus)))
            at = i;
    if (at < 0 || stops.size() < 2)
        return QDialog::focusNextPrevChild(next);
    const qsizetype to = (at + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CriteriaDialog::orderTabsAsShown()
{
    const QList<QWidget *> stops = tabStopsAsShown();
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    // The cursor starts in the first field, not on a tab or a button: what is typed first lands there
    // and Enter does not run the defaults unasked.
    const auto isField = [](QWidget *w) {
        return w && !qobject_cast<QAbstractButton *>(w) && !qobject_cast<QTabBar *>(w);
    };
    const auto field = std::find_if(stops.cbegin(), stops.cend(), isField);
    if (field != stops.cend() && !isField(focusWidget())) // a field the cursor was put in keeps it
        (*field)->setFocus(Qt::OtherFocusReason);
    for (QWidget *w : std::as_const(stops)) {
        if (qobject_cast<QDateEdit *>(w) || qobject_cast<QComboBox *>(w)) {
            m_enterMovesOn.insert(w);
            w->installEventFilter(this);
        }
    }
}

void CriteriaDialog::cmdXPClose_Click()
{
    if (m_result && m_result->isVisible())
        hide();
    else
        unload();
}

void CriteriaDialog::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    hide();
    if (m_result && !m_result->isVisible())
        m_result->deleteLater();
    Q_EMIT unloaded();
    deleteLater();
}

} // namespace tallow
