/*
 * Keeps each row's code as the item's user data, which codeText and code read back from the
 * current row. setItems replaces every row.
 */
#include "controls/widgets/codedcombobox.h"

namespace tallow {

CodedComboBox::CodedComboBox(QWidget *parent)
    : QComboBox(parent)
{}

void CodedComboBox::addCodedItem(const QString &caption, const QString &code)
{
    addItem(caption, code);
}

void CodedComboBox::setItems(const QList<CodedItem> &items)
{
    clear();
    for (const CodedItem &item : items)
        addCodedItem(item.caption, item.code);
}

QString CodedComboBox::codeText() const
{
    // Without a selection this returns an empty text rather than reading data, and code() turns
    // that into nothing.
    return currentIndex() < 0 ? QString() : currentData().toString();
}

std::optional<qint16> CodedComboBox::code() const
{
    bool ok = false;
    // toShort fails on empty, non-numeric or out-of-range text such as "40000", giving nothing.
    const short v = codeText().toShort(&ok);
    if (!ok)
        return std::nullopt;
    return qint16(v);
}

bool CodedComboBox::selectCaption(const QString &caption)
{
    const int i = findText(caption);
    if (i < 0)
        return false;
    setCurrentIndex(i);
    return true;
}

} // namespace tallow
