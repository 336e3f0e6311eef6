// How each report's dialog is made; what else a report is stands in the report registry. A report
// folder's widgets/registration.cpp adds its dialogs when the library loads.
#pragma once

#include <tallowreport/global.h>

#include "service/reportcontext.h"
#include "service/reportkey.h"
#include "session/dbresult.h"
#include "view/widgets/criteriadialog.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace tallow {

// A loaded dialog not yet shown; nothing when its load failed (the context's messenger said why).
using DialogMaker = CriteriaDialog *(*)(ReportContext &);

struct TALLOW_WIDGETS_EXPORT RegisterDialogs
{
    RegisterDialogs(std::initializer_list<std::pair<ReportKey, DialogMaker>> makers);
};

// The report's dialog maker, or nullptr for a report without a dialog of its own.
TALLOW_WIDGETS_EXPORT DialogMaker dialogMaker(ReportKey report);

// A dialog of the class made with the arguments and loaded: its Form_Load, where it has one, may fail.
template <class Dialog, class... Args> CriteriaDialog *loadDialog(ReportContext &context, const Args &...args)
{
    auto dialog = std::make_unique<Dialog>(context, args...);
    if constexpr (requires {
                      {
                          dialog->Form_Load()
                          } -> std::same_as<DbStatus>;
                  }) {
        if (DbStatus st = dialog->Form_Load(); !st) {
            context.report(st.error(), MessageIcon::Critical);
            return nullptr;
        }
    } else if constexpr (requires { dialog->Form_Load(); }) {
        dialog->Form_Load();
    }
    return dialog.release();
}

} // namespace tallow
