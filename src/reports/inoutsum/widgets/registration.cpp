// The dialog of 收发存汇总表 and 收发存日报表, one class for both.
#include "reports/inoutsum/widgets/inoutsumfind.h"
#include "reports/widgets/dialogregistry.h"

namespace tallow {
namespace {

const RegisterDialogs dialogs{
    {ReportKey::InOutSum, [](ReportContext &c) { return loadDialog<InOutSumFind>(c, InOutSum::summary()); }},
    {ReportKey::InOutDaily, [](ReportContext &c) { return loadDialog<InOutSumFind>(c, InOutSum::daily()); }},
};

} // namespace
} // namespace tallow
