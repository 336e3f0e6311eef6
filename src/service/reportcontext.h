// What every dialog and window of one component instance shares: the
// session, the way to talk to the user, and the picker factory.
#pragma once

#include "../criteria/basicinfopicker.h"
#include "messenger.h"
#include "session.h"

namespace tallow {

struct ReportContext
{
    Session &session;
    Messenger &messenger;
    PickerFactory &pickers;

    const QString &title() const { return session.settings().msgTitle; }
    // An error in a message box titled with the session title.
    void report(const DbError &error, MessageIcon icon) const
    {
        messenger.message(error.description(), icon, title());
    }
};

} // namespace tallow
