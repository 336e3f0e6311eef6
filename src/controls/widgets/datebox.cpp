/*
 * Replaces the date edit's section-by-section typing with a whole-date mode. A digit typed over
 * the fully selected text starts collecting keys in m_typed, and the line edit's validator is
 * taken away so the partial text can be shown. After each key parseTyped checks for a complete
 * date, and one ends typing at once. Enter, Tab, arrows, Escape, emptying by Backspace or losing
 * focus end it through finishTyping. That sets the typed date or restores the old one, rewrites
 * the text and puts the validator back.
 */
#include "controls/widgets/datebox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tallow {

namespace {
bool isDateKey(const QString &text)
{
    // Digits and the three separators the parser accepts. A key must give exactly one character,
    // so keys with no text or named keys are not date keys.
    return text.size() == 1 && (text[0].isDigit() || text[0] == u'-' || text[0] == u'/' || text[0] == u'.');
}
} // namespace

DateBox::DateBox(QWidget *parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDate> DateBox::parseTyped(const QString &text, bool partial)
{
    QString t = text.trimmed();
    // Every separator becomes '-', so 2025/12/14 and 2025.12.14 both parse as 2025-12-14.
    t.replace(u'/', u'-').replace(u'.', u'-');
    QDate d;
    // Ten characters is the dashed form and eight without a dash the packed form. Other lengths,
    // such as 2025-1-5, are tried only when partial.
    if (t.size() == 10)
        d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    else if (t.size() == 8 && !t.contains(u'-'))
        d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    else if (partial)
        d = QDate::fromString(t, QStringLiteral("yyyy-M-d"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

void DateBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool wholeSelected =
        lineEdit()->hasSelectedText() && lineEdit()->selectedText() == lineEdit()->text();
    // Only a digit starts typing, and only when the whole text is selected and nothing is being
    // typed yet. Ordinary section editing is left to QDateEdit.
    if (m_typed.isEmpty() && wholeSelected && text.size() == 1 && text[0].isDigit()) {
        // The box's validator would complete each piece typed into a date of its own.
        m_validator = lineEdit()->validator();
        lineEdit()->setValidator(nullptr);
        m_typed = text;
        showTyped();
        event->accept();
        return;
    }
    if (!m_typed.isEmpty()) {
        // Ten characters is the longest accepted form. A further key goes to the switch below,
        // whose default ends typing and hands the key on.
        if (isDateKey(text) && m_typed.size() < 10) {
            m_typed += text;
            // Not partial here: 2025-1-5 may still grow into 2025-1-05, so short forms wait until
            // typing ends.
            if (parseTyped(m_typed, false))
                finishTyping(); // a whole date: yyyy-MM-dd or yyyyMMdd
            else
                showTyped();
            event->accept();
            return;
        }
        switch (event->key()) {
        case Qt::Key_Backspace:
            m_typed.chop(1);
            if (m_typed.isEmpty())
                finishTyping();
            else
                showTyped();
            event->accept();
            return;
        case Qt::Key_Escape:
            // Clearing first leaves finishTyping nothing to parse, so the date as it was is shown
            // again.
            m_typed.clear();
            finishTyping();
            event->accept();
            return;
        default:
            finishTyping(); // Enter, Tab, an arrow: the typed date, then the key as usual
            break;
        }
    }
    QDateEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent *event)
{
    if (!m_typed.isEmpty())
        finishTyping();
    QDateEdit::focusOutEvent(event);
}

void DateBox::finishTyping()
{
    // Text that is no date leaves the date unchanged. Either way the text is rewritten below from
    // the box's own date.
    if (const auto d = parseTyped(m_typed, true))
        setDate(*d);
    m_typed.clear();
    // Blocks the line edit's signals while its text is replaced, as showTyped does.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(textFromDateTime(dateTime()));
    // m_validator is a QPointer, so a validator deleted in the meantime is not put back.
    if (m_validator)
        lineEdit()->setValidator(m_validator);
}

void DateBox::showTyped()
{
    // Shown as typed; the box's own date stays until a whole date is there.
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(m_typed);
    lineEdit()->setCursorPosition(int(m_typed.size()));
}

} // namespace tallow
