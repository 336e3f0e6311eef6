// A date box (yyyy-MM-dd, with the calendar drop-down) that takes a whole date
// typed over it: with its text all selected, the keys typed replace the whole
// date, not the section the cursor was in (QDateEdit alone keeps the old year
// when 2025-12-14 is typed over 2026-12-14). 20251214, 2025-12-14, 2025/12/14
// and, on Enter or leaving the box, 2025-1-5 are taken; anything else gives
// the date back as it was.
#pragma once

#include <tallowreport/global.h>

#include <QDateEdit>
#include <QPointer>
#include <QValidator>

#include <optional>

namespace tallow {

class TALLOW_WIDGETS_EXPORT DateBox : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateBox(QWidget *parent = nullptr);

    // The date a typed text stands for: complete ones only, or with `partial` the short forms too.
    static std::optional<QDate> parseTyped(const QString &text, bool partial);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Ends typing: the typed date when it is one, else the date as it was.
    void finishTyping();
    void showTyped();

    QString m_typed;                        // what was typed over the whole date; empty when not typing
    QPointer<const QValidator> m_validator; // the box's own, away while a date is typed
};

} // namespace tallow
