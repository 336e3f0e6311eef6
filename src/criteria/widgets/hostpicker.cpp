/*
 * Lists the basic-information records of one item class in a modal dialog, filtered as the user
 * types, and returns the picked record's code and name. HostBasicInfoPicker::pick opens a
 * connection, loads the records, drops the connection handle and then runs HostPickerDialog. The
 * dialog keeps one selected row at a time: applyFilter hides non-matching rows and selects the
 * first shown one. choose copies columns 0 and 1 of that row before accepting. One event filter on
 * both the filter box and the table lets the arrow keys move from box to list and lets Enter pick
 * from either.
 */
#include "criteria/widgets/hostpicker.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tallow {

HostPickerDialog::HostPickerDialog(int itemClass, QList<BasicInfoRecord> records, QWidget *parent,
                                   const QString &startText)
    : QDialog(parent)
    , m_itemClass(itemClass)
    , m_records(std::move(records))
    , m_filter(new QLineEdit(this))
    , m_table(new QTableWidget(this))
{
    setWindowTitle(QStringLiteral("选择%1").arg(itemClassName(itemClass)));
    resize(560, 420);
    m_filter->setPlaceholderText(QStringLiteral("输入代码或名称的一部分筛选"));
    const bool items = itemClass == 3 || itemClass == 7;
    QStringList headers{QStringLiteral("代码"), QStringLiteral("名称")};
    if (itemClass == 3)
        headers << QStringLiteral("规格型号") << QStringLiteral("计量单位");
    else if (itemClass == 7)
        headers << QStringLiteral("物料代码");
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setRowCount(int(m_records.size()));
    for (int r = 0; r < m_records.size(); ++r) {
        const BasicInfoRecord &rec = m_records[r];
        QStringList cells{rec.number, rec.name};
        if (items)
            cells << rec.model << rec.unit;
        // cells.value(c) gives an empty string past the end of the list, so every header column
        // gets an item; applyFilter relies on this when it reads item(r, c) for each column.
        for (int c = 0; c < headers.size(); ++c)
            m_table->setItem(r, c, new QTableWidgetItem(cells.value(c)));
    }
    m_table->resizeColumnsToContents();
    // Preselecting the first row lets Enter or OK pick it at once.
    if (!m_records.isEmpty())
        m_table->selectRow(0);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_table);
    // With no records there is no selection, so choose does nothing and only Cancel or Esc closes
    // the dialog.
    if (m_records.isEmpty())
        layout->addWidget(new QLabel(QStringLiteral("没有%1资料可选。").arg(itemClassName(itemClass)), this));
    layout->addWidget(buttons);

    // Connected before startText is set below, so the opening text already filters the list.
    connect(m_filter, &QLineEdit::textChanged, this, &HostPickerDialog::applyFilter);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &HostPickerDialog::choose);
    connect(buttons, &QDialogButtonBox::accepted, this, &HostPickerDialog::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_filter->installEventFilter(this);
    m_table->installEventFilter(this);
    if (!startText.isEmpty()) {
        m_filter->setText(startText);
        m_filter->selectAll(); // typing replaces it
    }
}

// An empty text shows every row; otherwise a row stays when any column contains the text,
// case-insensitively, so "ab" keeps a row coded "AB01". With no match the selection is cleared,
// and choose then refuses.
void HostPickerDialog::applyFilter(const QString &text)
{
    int firstShown = -1;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        bool match = text.isEmpty();
        for (int c = 0; c < m_table->columnCount() && !match; ++c)
            match = m_table->item(r, c)->text().contains(text, Qt::CaseInsensitive);
        m_table->setRowHidden(r, !match);
        if (match && firstShown < 0)
            firstShown = r;
    }
    if (firstShown >= 0)
        m_table->selectRow(firstShown);
    else
        m_table->clearSelection();
}

bool HostPickerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_filter && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            // Into the list on the row already chosen (the first match), not the one after it.
            const auto rows = m_table->selectionModel()->selectedRows();
            m_table->setFocus();
            if (!rows.isEmpty())
                m_table->setCurrentCell(rows.first().row(), 0);
            // Consumed so the filter box does not also act on the arrow key.
            return true;
        }
        // Enter is consumed even when choose picks nothing, so it cannot trigger the dialog's
        // default button and close it empty-handed.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void HostPickerDialog::choose()
{
    const auto rows = m_table->selectionModel()->selectedRows();
    // A row the filter has hidden is never picked, even if it is still selected.
    if (rows.isEmpty() || m_table->isRowHidden(rows.first().row()))
        return;
    m_chosen = m_table->item(rows.first().row(), 0)->text();
    m_chosenName = m_table->item(rows.first().row(), 1)->text();
    accept();
}

// Only itemClass and connectionString are used; the other arguments are ignored. An empty
// connectionString falls back to the one set by setConnectString.
DbStatus HostBasicInfoPicker::pick(int itemClass, const QString &, const QString &,
                                   const QString &connectionString, int, const QString &, int,
                                   const QString &, const QString &)
{
    // Cleared first so a cancelled dialog leaves both results empty. Cancel still returns success,
    // and callers tell it apart by the empty number.
    m_picked.clear();
    m_pickedName.clear();
    auto opened = Connection::open(connectionString.isEmpty() ? m_connectionString : connectionString);
    if (!opened)
        return opened.error();
    auto records = loadBasicInfo(*opened.value(), itemClass);
    // The connection handle is released before the modal dialog, not held while the user chooses.
    opened.value().reset();
    if (!records)
        return records.error();
    HostPickerDialog dialog(itemClass, records.value(), nullptr, m_startText);
    if (dialog.exec() == QDialog::Accepted) {
        m_picked = dialog.chosenNumber();
        m_pickedName = dialog.chosenName();
    }
    return DbStatus::success();
}

} // namespace tallow
