/*
 * A table whose cells are widgets editing ConditionRow columns 1 to 10, addressed by 1-based row
 * and column. text and setText read and write any cell, whatever widget it holds. Choosing a field
 * fills the hidden columns from the catalog and rebuilds the operator list and the value cell for
 * the field's type, and choosing an operator fills in the symbol. Each cell widget is tagged with
 * its row and column and filtered by the grid. This lets focus and clicks be refused on rows below
 * an incomplete one, and lets F7 or a coded cell's drop-down call getBasicInfo.
 */
#include "criteria/widgets/conditiongrid.h"
#include "controls/widgets/datebox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleValidator>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace tallow {

namespace {

// The editable value cell of a coded field: its drop-down opens the picker.
class PickerCombo : public QComboBox
{
public:
    // Called instead of showing the list, so the popup itself never opens.
    std::function<void()> onDropDown;
    explicit PickerCombo(QWidget *parent)
        : QComboBox(parent)
    {
        setEditable(true);
    }
    void showPopup() override
    {
        if (onDropDown)
            onDropDown();
    }
};

// 1-based numbers of the columns hidden from the user. They hold the field name, type, symbol and
// coded-field data as plain items.
const QList<int> hiddenColumns{3, 4, 6, 8, 9, 10};

} // namespace

ConditionGrid::ConditionGrid(QWidget *parent)
    : QTableWidget(rowCount_, 10, parent)
{
    setObjectName(QStringLiteral("fps1"));
    setHorizontalHeaderLabels({tr("与/或"), tr("字段"), tr("字段名"), tr("类型"), tr("比较"), tr("符号"),
                               tr("值"), tr("类别"), tr("代码名"), tr("类别类型")});
    // Table indices are 0-based, so each 1-based column number is shifted down by one.
    for (int c : hiddenColumns)
        setColumnHidden(c - 1, true);
    horizontalHeader()->setStretchLastSection(false);
    setColumnWidth(0, 64);
    setColumnWidth(1, 150);
    setColumnWidth(4, 100);
    setColumnWidth(6, 190);
    verticalHeader()->setDefaultSectionSize(26);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The table's own editors never open; all input goes through the cell widgets.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 1; r <= rowCount_; ++r) {
        // The hidden columns get items so that text and setText have something to hold their
        // values.
        for (int c : hiddenColumns)
            setItem(r - 1, c - 1, new QTableWidgetItem);
        if (r == 1) {
            // Row 1 is the first condition and needs no join word, so its column 1 is an inert
            // item shaded like the window.
            auto *none = new QTableWidgetItem; // row 1 has no and/or
            none->setFlags(Qt::NoItemFlags);
            none->setBackground(palette().window());
            setItem(0, 0, none);
        } else {
            auto *andOr = new QComboBox(this);
            andOr->addItems({ConditionOperators::andText, ConditionOperators::orText});
            // No join word is chosen at first, so canEnterRow and incompleteRowMessage treat the
            // row as untouched.
            andOr->setCurrentIndex(-1);
            setCellWidget(r - 1, 0, andOr);
            watch(andOr, r, 1);
        }
        auto *field = new QComboBox(this);
        setCellWidget(r - 1, 1, field);
        watch(field, r, 2);
        // activated fires only on a user's choice, so filling the list from code does not reset
        // the row.
        connect(field, &QComboBox::activated, this, [this, r](int index) {
            if (index >= 0)
                fieldChosen(r);
        });
        auto *op = new QComboBox(this);
        setCellWidget(r - 1, 4, op);
        watch(op, r, 5);
        connect(op, &QComboBox::activated, this, [this, r](int index) {
            if (index >= 0)
                operatorChosen(r);
        });
        // Every row starts with a plain line edit for its value, since no type is known yet.
        makeValueCell(r, QString(), false, QString());
    }
}

// eventFilter reads these properties back to learn which row and column an event belongs to. A
// widget without them reads as row 0 and skips the focus and F7 handling.
void ConditionGrid::watch(QWidget *w, int r, int col)
{
    w->setProperty("conditionRow", r);
    w->setProperty("conditionCol", col);
    w->installEventFilter(this);
}

void ConditionGrid::setCatalog(const ConditionCatalog &catalog)
{
    m_catalog = catalog;
    QStringList captions;
    for (const ConditionField &f : catalog.fields())
        captions << f.caption;
    for (int r = 1; r <= rowCount_; ++r) {
        auto *field = static_cast<QComboBox *>(cellWidgetAt(r, 2));
        const QString keep = text(r, 2);
        field->clear();
        field->addItems(captions);
        // The caption chosen before the refill is kept. A caption the new catalog lacks leaves the
        // combo with no selection.
        field->setCurrentIndex(captions.indexOf(keep));
    }
}

QString ConditionGrid::text(int r, int col) const
{
    QWidget *w = cellWidgetAt(r, col);
    // A non-editable combo with no selection reads as empty even when it holds items, so an
    // untouched list counts as empty text.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->isEditable() ? combo->currentText()
                                   : (combo->currentIndex() < 0 ? QString() : combo->currentText());
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    if (auto *date = qobject_cast<QDateEdit *>(w))
        return date->date().toString(Qt::ISODate);
    // Cells without a widget fall back to their table item, which is how the hidden columns are
    // read.
    const QTableWidgetItem *i = item(r - 1, col - 1);
    return i ? i->text() : QString();
}

void ConditionGrid::setText(int r, int col, const QString &value)
{
    QWidget *w = cellWidgetAt(r, col);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->isEditable()) {
            combo->setEditText(value);
            return;
        }
        // An empty value on a non-editable combo gives index -1, which clears the choice.
        int i = combo->findText(value);
        if (i < 0 && !value.isEmpty()) {
            combo->addItem(value); // a scheme's text the lists no longer hold is kept as it was saved
            i = combo->count() - 1;
        }
        combo->setCurrentIndex(i);
    } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
        line->setText(value);
    } else if (auto *date = qobject_cast<QDateEdit *>(w)) {
        date->setDate(QDate::fromString(value, Qt::ISODate));
    } else if (QTableWidgetItem *i = item(r - 1, col - 1)) {
        i->setText(value);
    }
}

ConditionRow ConditionGrid::row(int r) const
{
    ConditionRow out;
    // All ten columns are read, hidden ones included.
    for (int c = 1; c <= 10; ++c)
        out.col[size_t(c)] = text(r, c);
    return out;
}

QList<ConditionRow> ConditionGrid::rows() const
{
    QList<ConditionRow> out;
    for (int r = 1; r <= rowCount_; ++r) {
        ConditionRow current = row(r);
        // Empty rows are kept as they are, so list positions stay equal to grid rows.
        if (!current.isEmpty())
            m_catalog.completeRow(current); // the hidden cells a scheme brought are data, not SQL
        out.append(current);
    }
    return out;
}

void ConditionGrid::setRow(int r, const ConditionRow &row)
{
    // Column 7 is skipped here because its widget depends on the type, and makeValueCell rebuilds
    // it with the saved value.
    for (int c : {1, 2, 3, 4, 5, 6, 8})
        setText(r, c, row.col[size_t(c)]);
    // The value cell is built as non-coded here; getComboList can later rebuild it with the picker
    // once the type lists are applied.
    makeValueCell(r, row.col[4], false, row.col[7]);
}

void ConditionGrid::makeValueCell(int r, const QString &type, bool coded, const QString &value)
{
    QWidget *cell = nullptr;
    // Type "3" gets a date picker that shows today when the value is not an ISO date. A coded text
    // field gets the picker combo, and anything else gets a line edit, validated as a number for
    // type "1".
    if (type == QLatin1String("3")) {
        auto *date = new DateBox(this);
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        const QDate d = QDate::fromString(value, Qt::ISODate);
        date->setDate(d.isValid() ? d : QDate::currentDate());
        cell = date;
    } else if (coded) {
        auto *combo = new PickerCombo(this);
        combo->onDropDown = [this, r] {
            if (getBasicInfo)
                getBasicInfo(r, 7);
        };
        combo->setEditText(value);
        cell = combo;
    } else {
        auto *line = new QLineEdit(value, this);
        if (type == QLatin1String("1"))
            line->setValidator(new QDoubleValidator(line));
        cell = line;
    }
    // setCellWidget deletes the widget it replaces, so no pointer to an earlier value cell may be
    // kept.
    setCellWidget(r - 1, 6, cell);
    // The new widget needs its own tags and filter, because the old ones went with the deleted
    // widget.
    watch(cell, r, 7);
    // A replaced cell widget is placed at once, not on the next layout pass.
    updateEditorGeometries();
}

// resetValue separates a fresh field choice, which clears the operator and the value, from a
// redraw, which keeps both where the new lists allow.
void ConditionGrid::applyType(int r, bool resetValue)
{
    const QString type = text(r, 4);
    auto *op = static_cast<QComboBox *>(cellWidgetAt(r, 5));
    const QString keepOp = text(r, 5);
    op->clear();
    op->addItems(ConditionOperators::names(type));
    op->setCurrentIndex(resetValue ? -1 : op->findText(keepOp));
    const QString itemClass = text(r, 8);
    // A text field whose item class is empty or "0" takes free text; any other class makes the
    // value cell open the picker.
    const bool coded = type == QLatin1String("2") && !itemClass.isEmpty() && itemClass != QLatin1String("0");
    QString value = resetValue ? QString() : text(r, 7);
    // A numeric field starts at 0, matching the way comparison reads a blank number.
    if (resetValue && type == QLatin1String("1"))
        value = QStringLiteral("0");
    makeValueCell(r, type, coded, value);
}

// After rows are loaded, each row with a known type gets its operator list and proper value cell,
// while the loaded operator and value are kept.
void ConditionGrid::getComboList()
{
    for (int r = 1; r <= rowCount_; ++r) {
        const QString type = text(r, 4);
        if (type == QLatin1String("1") || type == QLatin1String("2") || type == QLatin1String("3"))
            applyType(r, false);
    }
}

void ConditionGrid::fieldChosen(int r)
{
    const ConditionField *f = m_catalog.byCaption(text(r, 2));
    if (!f)
        return;
    setText(r, 3, f->fieldName);
    setText(r, 4, f->numType);
    // The symbol is cleared because applyType below resets the operator.
    setText(r, 6, QString());
    setText(r, 8, f->itemClassId);
    setText(r, 9, f->numberName);
    setText(r, 10, f->itemType);
    if (r >= 2 && text(r, 1).isEmpty())
        setText(r, 1, ConditionOperators::andText); // a second condition narrows unless 或 is chosen
    applyType(r, true);
    viewport()->update();
}

void ConditionGrid::operatorChosen(int r)
{
    ConditionRow current = row(r);
    // completeRow fills in the symbol that belongs to the chosen operator.
    m_catalog.completeRow(current);
    setText(r, 6, current.col[6]);
    viewport()->update();
}

void ConditionGrid::setValue(int r, const QString &value)
{
    setText(r, 7, value);
}

void ConditionGrid::clearCell()
{
    for (int r = 1; r <= rowCount_; ++r) {
        // Column 7 is skipped because makeValueCell replaces its widget below. The operator list
        // is emptied, and it is refilled only when a field is chosen.
        for (int c = 1; c <= 10; ++c)
            if (c != 7)
                setText(r, c, QString());
        static_cast<QComboBox *>(cellWidgetAt(r, 5))->clear();
        makeValueCell(r, QString(), false, QString());
    }
    // Editing restarts at row 1, which the focus check always allows.
    m_activeRow = 1;
    setCurrentCell(0, 1);
    cellWidgetAt(1, 2)->setFocus();
}

bool ConditionGrid::canEnterRow(int newRow) const
{
    // A row can be entered only when every row above it has a field and an operator, and from row
    // 2 on, a join word. If row 2 lacks an operator, rows 3 and below are refused.
    for (int r = 1; r < newRow; ++r) {
        if (text(r, 2).isEmpty() || text(r, 5).isEmpty())
            return false;
        if (r >= 2 && text(r, 1).isEmpty())
            return false;
    }
    return true;
}

QString ConditionGrid::incompleteRowMessage() const
{
    for (int r = 1; r <= rowCount_; ++r) {
        const bool hasField = !text(r, 2).isEmpty();
        const bool hasOperator = !text(r, 5).isEmpty();
        if (!hasField && !hasOperator)
            continue; // untouched (a join word alone selects nothing)
        QStringList missing;
        if (r >= 2 && text(r, 1).isEmpty())
            missing << tr("与/或");
        if (!hasField)
            missing << tr("字段");
        if (!hasOperator)
            missing << tr("比较");
        if (!missing.isEmpty())
            return tr("第 %1 行条件不完整，请选择%2，或点“清空条件”重新设置。")
                .arg(r)
                .arg(missing.join(QStringLiteral("、")));
    }
    return QString();
}

bool ConditionGrid::eventFilter(QObject *watched, QEvent *event)
{
    const int r = watched->property("conditionRow").toInt();
    const int col = watched->property("conditionCol").toInt();
    if (r > 0 && event->type() == QEvent::FocusIn) {
        // Only moves downward are checked; going back up is always allowed.
        if (r > m_activeRow && !canEnterRow(r)) {
            // Moving down past an incomplete row is refused: back to the row being edited.
            const int back = m_activeRow;
            // The refocus is posted instead of done inside the handler, so it takes effect after
            // the current focus change has finished.
            QTimer::singleShot(0, this, [this, back] {
                if (QWidget *w = cellWidgetAt(back, 2))
                    w->setFocus();
            });
            // Returning true swallows the event.
            return true;
        }
        m_activeRow = r;
        setCurrentCell(r - 1, col - 1);
    }
    // A click would open a lower row's list before the focus check could refuse it.
    if (r > m_activeRow && !canEnterRow(r) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // Focus goes back to the active row's field and the press is swallowed, so the lower row's
        // list never opens.
        if (QWidget *w = cellWidgetAt(m_activeRow, 2))
            w->setFocus();
        return true;
    }
    // F7 on any tagged cell asks getBasicInfo for that cell's lookup, and the key goes no further.
    if (r > 0 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F7) {
        if (getBasicInfo)
            getBasicInfo(r, col);
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

} // namespace tallow
