// The goods receive/issue summary, or its bill summary, run from control values.
#pragma once

#include <tallowreport/global.h>

#include "reports/goodssum/goodssum.h"
#include "reports/headlessreport.h"

namespace tallow {

class TALLOW_CORE_EXPORT HeadlessGoodsSum final : public HeadlessReport
{
public:
    // billSum: the bill summary the summary window opens, for the same controls.
    explicit HeadlessGoodsSum(bool billSum = false);
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;
    RunFacts facts(const Session &session) const override;

private:
    // Years and periods not set keep the session's current ones, as the dialog loads them.
    GoodsSum::Criteria criteria(const Session &session) const;

    bool m_billSum;
    std::optional<int> m_periods[4];
    QString m_items[2];
};

} // namespace tallow
