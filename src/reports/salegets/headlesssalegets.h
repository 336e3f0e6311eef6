// Sales gross profit run from control values.
#pragma once

#include <tallowreport/global.h>

#include "reports/headlessreport.h"
#include "reports/salegets/salegets.h"

namespace tallow {

class TALLOW_CORE_EXPORT HeadlessSaleGets final : public HeadlessReport
{
public:
    HeadlessSaleGets();
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;
    RunFacts facts(const Session &session) const override;
    // What the controls set.
    const SaleGets::Criteria &typed() const { return m_criteria; }

private:
    SaleGets::Criteria m_criteria;
};

} // namespace tallow
