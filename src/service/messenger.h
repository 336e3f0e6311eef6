// How the component talks to the user: message boxes, OK/Cancel questions and
// input boxes. The widgets answer with dialogs, the CLI prints to stderr, tests record.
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
};

} // namespace tallow
