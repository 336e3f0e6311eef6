// frmCustMoneyInfoFind / frmSuppMoneyInfoFind: a code range and a cut-off
// date for the receivables or payables statement.
#pragma once

#include "../../criteria/criteriadialog.h"
#include "moneyinfo.h"

class QDateEdit;

namespace tallow {

class MoneyInfoResult;

class MoneyInfoFind : public CriteriaDialog
{
    Q_OBJECT

public:
    MoneyInfoFind(ReportContext &context, const MoneyInfo::Kind &kind, QWidget *parent = nullptr);
    ~MoneyInfoFind() override;

    // Form_Load: the picker object (held until unload) and today's date.
    void Form_Load();

    QDateEdit *DTPicker1 = nullptr;

    QString addMainSql() const;
    void generateFindInfo();
    bool setResultTitle();
    bool find(const QString &strSql);
    void cmdXPOK_Click();
    MoneyInfoResult *result() const;
    const MoneyInfo::Kind &kind() const { return m_kind; }

protected:
    void getBasicInfo(int index) override;

private:
    MoneyInfoResult *ensureResult();

    const MoneyInfo::Kind &m_kind;
    std::unique_ptr<BasicInfoPicker> m_picker;
};

} // namespace tallow
