// frmGoodsSumFind (存货收发汇总表): a range of periods and of item codes.
#pragma once

#include <tallowreport/global.h>

#include "reports/goodssum/goodssum.h"
#include "view/widgets/criteriadialog.h"

class QLineEdit;

namespace tallow {

class GoodsSumResult;

class TALLOW_WIDGETS_EXPORT GoodsSumFind : public CriteriaDialog
{
    Q_OBJECT

public:
    explicit GoodsSumFind(ReportContext &context, QWidget *parent = nullptr);

    // Form_Load: both years the session's current year, both periods its current period.
    void Form_Load();

    QLineEdit *txt[4] = {}; // from year, from period, to year, to period

    // The criteria; nothing when a year or period is not a whole number (the reason was shown).
    std::optional<GoodsSum::Criteria> reportCriteria() const;
    bool findInfo();
    void cmdXPOK_Click();
    QString criteriaLine() const override;
    GoodsSumResult *result() const;

protected:
    void getBasicInfo(int index) override;
};

} // namespace tallow
