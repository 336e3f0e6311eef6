#include "gridprintreports.h"

#include "inventory/goodsbillsum.h"
#include "inventory/goodsdetail.h"
#include "inventory/goodssum.h"
#include "inventory/inoutsum.h"
#include "inventory/notice.h"
#include "sales/customersaledetail.h"
#include "sales/customersalesum.h"
#include "sales/salegets.h"

namespace tallow::GridPrint {

QString title(qint16 reportTypeId)
{
    const std::pair<qint16, QString> reports[] = {
        {GoodsBillSum::reportTypeId, GoodsBillSum::title},
        {GoodsSum::reportTypeId, GoodsSum::title},
        {Notice::reportTypeId, Notice::title},
        {GoodsDetail::reportTypeId, GoodsDetail::title},
        {SaleGets::reportTypeId, SaleGets::title},
        {InOutSum::daily().reportTypeId, InOutSum::daily().title},
        {InOutSum::summary().reportTypeId, InOutSum::summary().title},
        {CustomerSaleDetail::reportTypeId, CustomerSaleDetail::title},
        {CustomerSaleSum::reportTypeId, CustomerSaleSum::title},
    };
    for (const auto &[id, title] : reports)
        if (id == reportTypeId)
            return title;
    return QString();
}

} // namespace tallow::GridPrint
