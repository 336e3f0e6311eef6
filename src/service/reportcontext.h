// What every dialog and window of one component instance shares: the
// session, the way to talk to the user, the picker factory and the print window.
#pragma once

#include "controls/flexgrid.h"
#include "criteria/basicinfopicker.h"
#include "criteria/criteria.h"
#include "service/reportkey.h"
#include "service/session.h"
#include "session/bookfiles.h"
#include <tallowreport/messenger.h>

#include <QPointer>

#include <functional>

namespace tallow {

struct ReportContext
{
    Session &session;
    Messenger &messenger;
    PickerFactory &pickers;
    // frmReportPrint once a grid report was first previewed or printed; kept for the next.
    QPointer<QObject> reportPrintWindow;
    // The preview of template reports, apart: a template never takes over a grid's preview.
    QPointer<QObject> templatePrintWindow;
    // A double-click on a row of a window of that report, filled with those criteria: opens the
    // detail behind the row, where the report has one (a summary's drill-down).
    std::function<void(ReportKey report, const FlexGrid &grid, int row, const Criteria &filledWith)>
        openRowDetail;
    // Whether rows of the report open a detail.
    std::function<bool(ReportKey report)> hasRowDetail;

    const QString &title() const { return session.settings().msgTitle; }
    // An error in a message box titled with the session title.
    void report(const DbError &error, MessageIcon icon) const
    {
        messenger.message(error.userText(), icon, title());
    }
    // True, after a message saying why, when a file the user chose to write is the book being read
    // (or one of its companion files): writing it would destroy the book.
    bool refusedOverBook(const QString &path) const
    {
        const auto why = outputOverBook(session.settings().DBConnectionString, path);
        if (why)
            messenger.message(*why, MessageIcon::Exclamation, title());
        return why.has_value();
    }
};

} // namespace tallow
