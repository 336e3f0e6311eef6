// The dialog of 客户销售情况明细表 and 汇总表, one class for both.
#include "reports/customersales/widgets/customersalefind.h"
#include "reports/widgets/dialogregistry.h"

namespace tallow {
namespace {

const RegisterDialogs dialogs{
    {ReportKey::CustomerSaleDetail, [](ReportContext &c) { return loadDialog<CustomerSaleFind>(c, true); }},
    {ReportKey::CustomerSaleSum, [](ReportContext &c) { return loadDialog<CustomerSaleFind>(c, false); }},
};

} // namespace
} // namespace tallow
