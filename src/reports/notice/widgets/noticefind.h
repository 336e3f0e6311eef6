// frmNoticeFind (存货存量比较表): an item range, per batch, and only the items at or beyond a limit.
#pragma once

#include <tallowreport/global.h>

#include "reports/notice/notice.h"
#include "view/widgets/criteriadialog.h"

class QCheckBox;

namespace tallow {

class ResultWindow;

class TALLOW_WIDGETS_EXPORT NoticeFind : public CriteriaDialog
{
    Q_OBJECT

public:
    explicit NoticeFind(ReportContext &context, QWidget *parent = nullptr);

    QCheckBox *Check1 = nullptr; // 只显示不足与多余物料
    QCheckBox *Check2 = nullptr; // 按批次汇总

    // The report's criteria as the dialog holds them, read through the report's declarations.
    Notice::Criteria reportCriteria() const;
    bool findInfo();
    void cmdXPOK_Click();
    ResultWindow *result() const;

protected:
    void getBasicInfo(int index) override { pickWithOwnPicker(index); }
    QString criteriaLine() const override;
};

} // namespace tallow
