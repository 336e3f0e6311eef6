// The dialog of 销售毛利润统计表.
#include "reports/salegets/widgets/salegetsfind.h"
#include "reports/widgets/dialogregistry.h"

namespace tallow {
namespace {

const RegisterDialogs dialogs{
    {ReportKey::GoodsSaleGets, [](ReportContext &c) { return loadDialog<SaleGetsFind>(c); }},
};

} // namespace
} // namespace tallow
