// The Messenger of the user interface: message boxes and input boxes.
#pragma once

#include <tallowreport/global.h>

#include <tallowreport/messenger.h>

#include <QPointer>
#include <QWidget>

namespace tallow {

// Messenger whose dialogs are modal, owned by the application's active window; each method blocks
// until the user answers.
class TALLOW_WIDGETS_EXPORT WidgetMessenger final : public Messenger
{
public:
    void message(const QString &text, MessageIcon icon, const QString &title) override;
    bool question(const QString &text, const QString &title) override;
    std::optional<QString> input(const QString &prompt, const QString &title) override;
    // Returns no value on cancel; with tick given, a check box captioned tickCaption starts at
    // *tick and writes the choice back only when the user accepts.
    std::optional<QString> saveFileName(const QString &caption, const QString &filter,
                                        const QString &suggested, bool *tick = nullptr,
                                        const QString &tickCaption = QString()) override;
    // Only an existing file can be chosen.
    std::optional<QString> openFileName(const QString &caption, const QString &filter) override;
};

} // namespace tallow
