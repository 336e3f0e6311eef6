/*
 * Keeps one process-wide map from report key to dialog maker, filled by RegisterDialogs objects.
 */
#include "reports/widgets/dialogregistry.h"

#include <map>

namespace tallow {

namespace {

std::map<ReportKey, DialogMaker> &makers()
{
    // Built on first use, so registrations that run during static initialization in other files
    // still find it.
    static std::map<ReportKey, DialogMaker> map;
    return map;
}

} // namespace

RegisterDialogs::RegisterDialogs(std::initializer_list<std::pair<ReportKey, DialogMaker>> list)
{
    for (const auto &[report, make] : list)
        makers()[report] = make;
}

DialogMaker dialogMaker(ReportKey report)
{
    const auto found = makers().find(report);
    return found == makers().end() ? nullptr : found->second;
}

} // namespace tallow
