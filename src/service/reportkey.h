// The reports as values the code can switch on: what each one is, its names
// and titles, stands once in the report registry.
#pragma once

namespace tallow {

enum class ReportKey
{
    CustomerSaleDetail,
    CustomerSaleSum,
    GoodsSaleGets,
    TimeStock,
    TimeStock2,
    InOutSum,
    InOutDaily,
    StockNotice,
    GoodsInOutDetail,
    GoodsInOutSum,
    GoodsBillSum,
    CustMoneyInfo,
    SuppMoneyInfo,
    MoneyAge,
    SuppMoneyAge,
    Count // not a report: how many there are (each folder registers its own; none may be missing)
};

} // namespace tallow
