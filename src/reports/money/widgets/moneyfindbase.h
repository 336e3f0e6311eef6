// What the four receivables and payables dialogs share: a from/to code range
// with its search buttons, the cut-off date, the picker object they hold from
// load to unload, and the criteria texts of their runs.
#pragma once

#include <tallowreport/global.h>

#include "view/widgets/criteriadialog.h"

class QDateEdit;

namespace tallow {

class TALLOW_WIDGETS_EXPORT MoneyFindBase : public CriteriaDialog
{
    Q_OBJECT

public:
    struct Setup
    {
        QString objectName, title, codeLabel;
        int itemClass;
        bool pickerErrorsTitled; // the supplier aging dialog reports like the per-pick pickers
    };

    MoneyFindBase(ReportContext &context, const Setup &setup, QWidget *parent = nullptr);
    ~MoneyFindBase() override;

    // Form_Load: the picker object (setConnectString, then setPickOption 0) and today's date.
    void Form_Load();
    // The cut-off date text and the code range text: the run's window prints them, and a host reads
    // them from the session after the run.
    QString cutoffDateText() const;
    QString codeRangeText() const;

    QDateEdit *DTPicker1 = nullptr;

protected:
    void getBasicInfo(int index) override;

private:
    Setup m_setup;
    std::unique_ptr<BasicInfoPicker> m_picker;
};

} // namespace tallow
