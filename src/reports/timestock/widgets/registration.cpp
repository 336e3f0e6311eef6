// The dialog of 即时库存 (timeStock2 runs without one).
#include "reports/timestock/widgets/timestockfind.h"
#include "reports/widgets/dialogregistry.h"

namespace tallow {
namespace {

const RegisterDialogs dialogs{
    {ReportKey::TimeStock, [](ReportContext &c) { return loadDialog<TimeStockFind>(c); }},
};

} // namespace
} // namespace tallow
