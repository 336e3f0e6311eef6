// The dialogs of the statements of account and of the agings.
#include "reports/money/widgets/moneyagefind.h"
#include "reports/money/widgets/moneyinfofind.h"
#include "reports/widgets/dialogregistry.h"

namespace tallow {
namespace {

const RegisterDialogs dialogs{
    {ReportKey::CustMoneyInfo,
     [](ReportContext &c) { return loadDialog<MoneyInfoFind>(c, MoneyInfo::customers()); }},
    {ReportKey::SuppMoneyInfo,
     [](ReportContext &c) { return loadDialog<MoneyInfoFind>(c, MoneyInfo::suppliers()); }},
    {ReportKey::MoneyAge,
     [](ReportContext &c) { return loadDialog<MoneyAgeFind>(c, MoneyAge::customers()); }},
    {ReportKey::SuppMoneyAge,
     [](ReportContext &c) { return loadDialog<MoneyAgeFind>(c, MoneyAge::suppliers()); }},
};

} // namespace
} // namespace tallow
