#include "headlessreport.h"

#include "inventory/headlessgoodsdetail.h"
#include "inventory/headlessgoodssum.h"
#include "inventory/headlessinoutsum.h"
#include "inventory/headlessnotice.h"
#include "inventory/headlesstimestock.h"
#include "money/headlessmoneyinfo.h"
#include "sales/customersalecriteria.h"
#include "sales/headlesscustomersales.h"
#include "sales/headlesssalegets.h"

#include <functional>

namespace tallow {

namespace {

// Every report by its clsReport method name, in the order of the class's methods.
const QList<std::pair<QString, std::function<std::unique_ptr<HeadlessReport>()>>> &reports()
{
    static const QList<std::pair<QString, std::function<std::unique_ptr<HeadlessReport>()>>> list = {
        {QStringLiteral("customerSaleDetail"), [] { return std::make_unique<HeadlessCustomerSales>(true); }},
        {QStringLiteral("customerSaleSum"), [] { return std::make_unique<HeadlessCustomerSales>(false); }},
        {QStringLiteral("timeStock"), [] { return std::make_unique<HeadlessTimeStock>(false); }},
        {QStringLiteral("timeStock2"), [] { return std::make_unique<HeadlessTimeStock>(true); }},
        {QStringLiteral("inOutSum"), [] { return std::make_unique<HeadlessInOutSum>(InOutSum::summary()); }},
        {QStringLiteral("inOutDaily"), [] { return std::make_unique<HeadlessInOutSum>(InOutSum::daily()); }},
        {QStringLiteral("notice"), [] { return std::make_unique<HeadlessNotice>(); }},
        {QStringLiteral("goodsInOutDetail"), [] { return std::make_unique<HeadlessGoodsDetail>(); }},
        {QStringLiteral("goodsInOutSum"), [] { return std::make_unique<HeadlessGoodsSum>(); }},
        {QStringLiteral("goodsBillSum"), [] { return std::make_unique<HeadlessGoodsSum>(true); }},
        {QStringLiteral("goodsSaleGets"), [] { return std::make_unique<HeadlessSaleGets>(); }},
        {QStringLiteral("suppMoneyInfo"),
         [] { return std::make_unique<HeadlessMoneyReport>(MoneyInfo::suppliers()); }},
        {QStringLiteral("custMoneyInfo"),
         [] { return std::make_unique<HeadlessMoneyReport>(MoneyInfo::customers()); }},
        {QStringLiteral("moneyAge"),
         [] { return std::make_unique<HeadlessMoneyReport>(MoneyAge::customers()); }},
        {QStringLiteral("suppMoneyAge"),
         [] { return std::make_unique<HeadlessMoneyReport>(MoneyAge::suppliers()); }},
    };
    return list;
}

} // namespace

std::unique_ptr<HeadlessReport> makeHeadlessReport(const QString &name)
{
    for (const auto &[reportName, make] : reports())
        if (reportName.compare(name, Qt::CaseInsensitive) == 0)
            return make();
    return nullptr;
}

QStringList headlessReportNames()
{
    QStringList names;
    for (const auto &entry : reports())
        names << entry.first;
    return names;
}

} // namespace tallow
