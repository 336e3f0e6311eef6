// frmInOutSumReportFind (收发存汇总表): the date, item and warehouse ranges and
// the six options of the receive/issue/balance summary.
#pragma once

#include "../../criteria/criteriadialog.h"
#include "inoutsum.h"

class QCheckBox;
class QDateEdit;

namespace tallow {

class InOutSumResult;

class InOutSumFind : public CriteriaDialog
{
    Q_OBJECT

public:
    explicit InOutSumFind(ReportContext &context, QWidget *parent = nullptr);
    ~InOutSumFind() override;

    // Form_Load: IntType 0, the picker object (held until unload), today's date.
    void Form_Load();

    qint16 IntType = 0; // the by-warehouse flag of the last OK
    QDateEdit *DTPicker1 = nullptr;
    QCheckBox *Check[7] = {}; // Check1..Check6 at their numbers

    // The filter text; nothing when the database cannot be opened (the reason was shown).
    std::optional<QString> addMainSql();
    bool setResultTitle();
    bool find(const QString &strSql);
    void cmdXPOK_Click();
    InOutSumResult *result() const;
    InOutSum::Options options() const;

protected:
    void getBasicInfo(int index) override;

private:
    InOutSumResult *ensureResult();

    std::unique_ptr<BasicInfoPicker> m_picker;
};

} // namespace tallow
