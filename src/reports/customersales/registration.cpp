// 客户销售情况明细表 and 客户销售情况汇总表 in the report registry.
#include "reports/customersales/customersaledetail.h"
#include "reports/customersales/customersalesum.h"
#include "reports/customersales/headlesscustomersales.h"
#include "reports/reportregistry.h"

namespace tallow {
namespace {

// Both descriptors are built when this static object is initialised. They share
// HeadlessCustomerSales: true makes the detail report and false the summary. Each takes its title,
// menu caption and print id from its own report's namespace.
const RegisterReports registration([] {
    return QList<ReportDescriptor>{
        {.key = ReportKey::CustomerSaleDetail,
         .name = "customerSaleDetail",
         .title = CustomerSaleDetail::title,
         .menuCaption = CustomerSaleDetail::title,
         .gridPrintId = CustomerSaleDetail::reportTypeId,
         .makeHeadless = headless<HeadlessCustomerSales>(true)},
        {.key = ReportKey::CustomerSaleSum,
         .name = "customerSaleSum",
         .title = CustomerSaleSum::title,
         .menuCaption = CustomerSaleSum::title,
         .gridPrintId = CustomerSaleSum::reportTypeId,
         .makeHeadless = headless<HeadlessCustomerSales>(false)},
    };
});

} // namespace
} // namespace tallow
