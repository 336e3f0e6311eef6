// frmSaleGetsFind (销售毛利润统计表): the layout (按客户(明细), 按客户(汇总),
// 按存货(汇总)), customer and item ranges and the dates; the chosen layout is
// kept as "1", "2" or "3" in the hidden box txt1, where the window reads it.
#pragma once

#include <tallowreport/global.h>

#include "reports/salegets/salegets.h"
#include "view/widgets/criteriadialog.h"

class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace tallow {

class SaleGetsResult;

class TALLOW_WIDGETS_EXPORT SaleGetsFind : public CriteriaDialog
{
    Q_OBJECT

public:
    explicit SaleGetsFind(ReportContext &context, QWidget *parent = nullptr);

    void Form_Load();

    QRadioButton *Option[4] = {}; // Option1..Option3 at their numbers
    QDateEdit *dtp[2] = {};
    QLineEdit *txt1 = nullptr;

    // The report's criteria as the dialog holds them, read through the report's declarations.
    SaleGets::Criteria reportCriteria() const;
    bool findDetailInfo() { return find(SaleGets::Mode::CustomerDetail); }
    bool findSumInfo() { return find(SaleGets::Mode::Customer); }
    bool findItemSumInfo() { return find(SaleGets::Mode::Item); }
    void cmdXPOK_Click();
    QString criteriaLine() const override;
    SaleGetsResult *result() const;

protected:
    void getBasicInfo(int index) override;

private:
    bool find(SaleGets::Mode mode);
};

} // namespace tallow
