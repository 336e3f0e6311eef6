// The goods receive/issue detail run from control values.
#pragma once

#include <tallowreport/global.h>

#include "reports/goodsdetail/goodsdetail.h"
#include "reports/headlessreport.h"

namespace tallow {

class TALLOW_CORE_EXPORT HeadlessGoodsDetail final : public HeadlessReport
{
public:
    HeadlessGoodsDetail();
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;
    RunFacts facts(const Session &session) const override;
    // What the controls set.
    const GoodsDetail::Criteria &typed() const { return m_criteria; }

private:
    GoodsDetail::Criteria m_criteria;
};

} // namespace tallow
