// The criteria dialogs of the two customer sales reports: customerSaleDetailFind
// (with the salesperson range and 分级汇总) and customerSaleSumFind.
#pragma once

#include <tallowreport/global.h>

#include "reports/customersales/customersalecriteria.h"
#include "view/widgets/criteriadialog.h"

class QCheckBox;
class QDateEdit;
class QTabWidget;

namespace tallow {

class CodedComboBox;
class CustomerSaleResult;

class TALLOW_WIDGETS_EXPORT CustomerSaleFind : public CriteriaDialog
{
    Q_OBJECT

public:
    CustomerSaleFind(ReportContext &context, bool detail, QWidget *parent = nullptr);
    ~CustomerSaleFind() override;

    // Form_Load: the coded lists (reading the sales methods), today's dates, the picker.
    // An error opening the database is returned: the dialog cannot be shown then.
    DbStatus Form_Load();

    bool isDetail() const { return m_detail; }
    QString addMainSql() const;
    // The report's criteria as the dialog holds them (its own mapping: 销售方式 is a coded list here,
    // a name or code the headless run resolves from the book); nothing when a list code is out of range.
    std::optional<CustomerSaleCriteria> reportCriteria() const;
    bool find(const QString &strSql);
    void cmdXPOK_Click();
    QString criteriaLine() const override;
    CustomerSaleResult *result() const;

    QTabWidget *SSTab1 = nullptr;
    QDateEdit *DTPicker1 = nullptr;
    QDateEdit *DTPicker2 = nullptr;
    CodedComboBox *PC[3] = {};
    QCheckBox *Check1 = nullptr;

protected:
    void getBasicInfo(int index) override;

private:
    void setComboInfo();
    CustomerSaleResult *ensureResult();

    bool m_detail;
    std::unique_ptr<BasicInfoPicker> m_picker; // held from load to unload
};

} // namespace tallow
