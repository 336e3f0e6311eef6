// Sales gross profit run from control values.
#pragma once

#include "../headlessreport.h"
#include "salegets.h"

namespace tallow {

class HeadlessSaleGets final : public HeadlessReport
{
public:
    HeadlessSaleGets();
    QString name() const override { return QStringLiteral("goodsSaleGets"); }
    DbResult<QString> criteriaText(Session &session) override;
    DbStatus run(Session &session, FlexGrid &grid) override;

private:
    SaleGets::Criteria m_criteria;
};

} // namespace tallow
