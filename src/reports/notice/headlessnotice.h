// The stock level comparison run from control values.
#pragma once

#include <tallowreport/global.h>

#include "reports/headlessreport.h"
#include "reports/notice/notice.h"

namespace tallow {

class TALLOW_CORE_EXPORT HeadlessNotice final : public HeadlessReport
{
public:
    HeadlessNotice();
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;
    RunFacts facts(const Session &session) const override;
    // What the controls set.
    const Notice::Criteria &typed() const { return m_criteria; }

private:
    Notice::Criteria m_criteria;
};

} // namespace tallow
