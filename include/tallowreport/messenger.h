// How the component talks to the user: message boxes, OK/Cancel questions,
// input boxes and the save-file dialog. The widgets answer with dialogs, the CLI prints to stderr, tests
// record.
#pragma once

#include <QString>

#include <optional>

namespace tallow {

enum class MessageIcon
{
    None,
    Critical,
    Exclamation,
    Information
};

class Messenger
{
public:
    virtual ~Messenger() = default;
    // title empty: a plain box without a title of its own.
    virtual void message(const QString &text, MessageIcon icon, const QString &title) = 0;
    // OK/Cancel; true for OK.
    virtual bool question(const QString &text, const QString &title) = 0;
    // The text entered, or nothing when cancelled.
    virtual std::optional<QString> input(const QString &prompt, const QString &title) = 0;
    // A file name to save under (suggested offered first), or nothing when cancelled. With a tick, the
    // dialog also shows a tick box of that caption, set from *tick and read back into it.
    virtual std::optional<QString> saveFileName(const QString &caption, const QString &filter,
                                                const QString &suggested, bool *tick = nullptr,
                                                const QString &tickCaption = QString()) = 0;
    // A file to open, or nothing when cancelled.
    virtual std::optional<QString> openFileName(const QString &caption, const QString &filter) = 0;
};

} // namespace tallow
