// frmGoodsInOutDetailFind (存货收发明细表): dates, kinds of bill, item and warehouse ranges, bill status.
#pragma once

#include <tallowreport/global.h>

#include "reports/goodsdetail/goodsdetail.h"
#include "view/widgets/criteriadialog.h"

class QCheckBox;
class QDateEdit;

namespace tallow {

class CodedComboBox;
class ResultWindow;

class TALLOW_WIDGETS_EXPORT GoodsDetailFind : public CriteriaDialog
{
    Q_OBJECT

public:
    explicit GoodsDetailFind(ReportContext &context, QWidget *parent = nullptr);

    // Form_Load: today's dates and the status list at 全部.
    void Form_Load();

    QDateEdit *dtp1[2] = {};
    QCheckBox *chk[9] = {};
    CodedComboBox *PC0 = nullptr; // PC(0) 单据状态

    // The report's criteria as the dialog holds them, read through the report's declarations.
    GoodsDetail::Criteria reportCriteria() const;
    bool findInfo();
    void cmdXPOK_Click();
    QString criteriaLine() const override;
    ResultWindow *result() const;

protected:
    void getBasicInfo(int index) override { pickWithOwnPicker(index); }
};

} // namespace tallow
