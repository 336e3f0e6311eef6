/*
 * Carries out the messenger's messages, OK/Cancel questions, text prompts and save-file choices
 * with Qt's standard modal dialogs, each parented to whichever window is active when it opens.
 */
#include "widgetmessenger.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace tallow {

namespace {
// Null when no window of the application is active, and the dialogs then open without a parent.
QWidget *owner()
{
    return QApplication::activeWindow();
}
} // namespace

void WidgetMessenger::message(const QString &text, MessageIcon icon, const QString &title)
{
    // Exclamation maps to Qt's Warning icon. None stays at NoIcon.
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Critical:
        qtIcon = QMessageBox::Critical;
        break;
    case MessageIcon::Exclamation:
        qtIcon = QMessageBox::Warning;
        break;
    case MessageIcon::Information:
        qtIcon = QMessageBox::Information;
        break;
    }
    // An empty title falls back to the application's display name.
    QMessageBox box(qtIcon, title.isEmpty() ? QApplication::applicationDisplayName() : title, text,
                    QMessageBox::Ok, owner());
    box.exec();
}

bool WidgetMessenger::question(const QString &text, const QString &title)
{
    // Only OK gives true. Cancel is the default button, so Escape or closing the box also counts
    // as a no.
    return QMessageBox::question(owner(), title, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<QString> WidgetMessenger::input(const QString &prompt, const QString &title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), title, prompt, QLineEdit::Normal, QString(), &ok);
    // A cancelled prompt gives nullopt, while an accepted empty entry gives an empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> WidgetMessenger::saveFileName(const QString &caption, const QString &filter, const QString &suggested)
{
    const QString name = QFileDialog::getSaveFileName(owner(), caption, suggested, filter);
    // The dialog returns an empty name when cancelled, so an empty name counts as no choice.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace tallow
