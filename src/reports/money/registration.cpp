// The money reports in the report registry: the statements of account (客户应收款报表, 供应商应付款报表)
// and the agings (应收款账龄分析表, 应付款账龄分析表), each printed through its template.
#include "reports/money/headlessmoneyinfo.h"
#include "reports/money/moneyage.h"
#include "reports/money/moneyinfo.h"
#include "reports/reportregistry.h"

namespace tallow {
namespace {

// firstDataRow: the agings have two heading rows.
template <class Kind> ReportDescriptor entry(const char *name, const Kind &kind, int firstDataRow)
{
    return {.key = kind.key,
            .name = name,
            .title = kind.title,
            .menuCaption = kind.title,
            .menuGroup = 2,
            .templates = {{.id = kind.reportTypeId, .firstDataRow = firstDataRow, .moneyTexts = true}},
            .makeHeadless = headless<HeadlessMoneyReport>(std::cref(kind))};
}

const RegisterReports registration([] {
    return QList<ReportDescriptor>{
        entry("custMoneyInfo", MoneyInfo::customers(), 1),
        entry("suppMoneyInfo", MoneyInfo::suppliers(), 1),
        entry("moneyAge", MoneyAge::customers(), 2),
        entry("suppMoneyAge", MoneyAge::suppliers(), 2),
    };
});

} // namespace
} // namespace tallow
