// frmInOutSumReportFind (收发存汇总表) and frmInOutDailyReportFind (收发存日报表):
// the date, item and warehouse ranges and the options of the two reports.
#pragma once

#include <tallowreport/global.h>

#include "reports/inoutsum/inoutsum.h"
#include "view/widgets/criteriadialog.h"

class QCheckBox;
class QDateEdit;

namespace tallow {

class InOutSumResult;

class TALLOW_WIDGETS_EXPORT InOutSumFind : public CriteriaDialog
{
    Q_OBJECT

public:
    InOutSumFind(ReportContext &context, const InOutSum::Kind &kind, QWidget *parent = nullptr);
    ~InOutSumFind() override;

    // Form_Load: IntType 0, the picker object (held until unload), today's date.
    void Form_Load();

    qint16 IntType = 0; // the by-warehouse flag of the last OK
    QDateEdit *DTPicker1 = nullptr;
    QCheckBox *Check[7] = {}; // Check1..Check6 (the daily report: Check5) at their numbers

    // The filter text; nothing when the database cannot be opened (the reason was shown).
    std::optional<QString> addMainSql();
    bool setResultTitle();
    bool find(const QString &strSql);
    void cmdXPOK_Click();
    QString criteriaLine() const override;
    InOutSumResult *result() const;
    InOutSum::Options options() const;
    const InOutSum::Kind &kind() const { return m_kind; }

protected:
    void getBasicInfo(int index) override;

private:
    InOutSumResult *ensureResult();

    const InOutSum::Kind &m_kind;
    std::unique_ptr<BasicInfoPicker> m_picker;
};

} // namespace tallow
