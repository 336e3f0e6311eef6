// A Messenger that records every message and answers from a script.
#pragma once

#include <tallowreport/messenger.h>

#include <QList>
#include <QStringList>

namespace tallow::test {

class RecordingMessenger final : public Messenger
{
public:
    struct Message
    {
        QString text;
        MessageIcon icon;
        QString title;
    };

    void message(const QString &text, MessageIcon icon, const QString &title) override
    {
        messages.append({text, icon, title});
    }
    bool question(const QString &text, const QString &title) override
    {
        questions << text + u'|' + title;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    std::optional<QString> input(const QString &prompt, const QString &title) override
    {
        questions << prompt + u'|' + title;
        if (inputs.isEmpty())
            return std::nullopt;
        return inputs.takeFirst();
    }

    QList<Message> messages;
    QStringList questions;
    std::optional<QString> saveFileName(const QString &caption, const QString &, const QString &suggested,
                                        bool *tick, const QString &tickCaption) override
    {
        questions << caption + u'|' + suggested;
        if (tick) {
            ticksOffered << *tick;
            if (!ticks.isEmpty())
                *tick = ticks.takeFirst();
        }
        Q_UNUSED(tickCaption);
        if (saveFiles.isEmpty())
            return std::nullopt;
        return saveFiles.takeFirst();
    }

    std::optional<QString> openFileName(const QString &caption, const QString &) override
    {
        questions << caption;
        if (openFiles.isEmpty())
            return std::nullopt;
        return openFiles.takeFirst();
    }

    QList<std::optional<QString>> saveFiles; // answers to saveFileName(), in order
    QList<bool> ticks;                       // the tick boxes' states saveFileName() hands back, in order
    QList<bool> ticksOffered;                // the states the tick boxes were offered with
    QList<std::optional<QString>> openFiles; // answers to openFileName(), in order
    QList<bool> answers;                     // answers to question(), in order
    QList<std::optional<QString>> inputs;    // answers to input(), in order
};

} // namespace tallow::test
