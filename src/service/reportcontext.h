// What every dialog and window of one component instance shares: the
// session, the way to talk to the user, the picker factory and the print window.
#pragma once

#include "../criteria/basicinfopicker.h"
#include "messenger.h"
#include "session.h"

#include <QPointer>

#include <functional>

namespace tallow {

struct ReportContext
{
    Session &session;
    Messenger &messenger;
    PickerFactory &pickers;
    // frmReportPrint once a report was first previewed or printed; kept for the next.
    QPointer<QObject> reportPrintWindow;
    // Opens a detail report with its dialog's controls set (a summary's drill-down).
    std::function<void(const QString &report, const QList<std::pair<QString, QString>> &controls)> openDetail;

    const QString &title() const { return session.settings().msgTitle; }
    // An error in a message box titled with the session title.
    void report(const DbError &error, MessageIcon icon) const
    {
        messenger.message(error.userText(), icon, title());
    }
};

} // namespace tallow
