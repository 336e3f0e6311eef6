// A report's own criteria read from its dialog through the declarations its headless run makes: the
// one mapping from the dialog's controls to the report's fields, for the window and the runner alike.
#pragma once

#include "view/widgets/criteriadialog.h"

namespace tallow {

// Headless declares the report's controls and keeps what they set (typed()). A control whose widget
// holds what the declaration does not take keeps the report's default.
template <class Headless, class... Args> auto typedCriteria(const CriteriaDialog &dialog, Args &&...args)
{
    Headless run(std::forward<Args>(args)...);
    const Criteria held = dialog.criteria();
    for (const auto &[control, value] : held.entries())
        (void)run.set(control, value);
    return run.typed();
}

} // namespace tallow
