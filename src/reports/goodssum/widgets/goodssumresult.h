// frmGoodsSumResult (存货收发汇总表): Filter shows the dialog without modality;
// 单据汇总 opens the bill summary (frmGoodsBillSumResult) for the periods, item
// codes and rights the window was last filled with.
#pragma once

#include <tallowreport/global.h>

#include "reports/goodssum/goodssum.h"
#include "view/widgets/resultwindow.h"

#include <QPointer>

namespace tallow {

class TALLOW_WIDGETS_EXPORT GoodsSumResult : public ResultWindow
{
    Q_OBJECT

public:
    explicit GoodsSumResult(ReportContext &context, QWidget *parent = nullptr);

    // What the dialog filled the window with; the bill summary uses the same.
    void setCriteria(const GoodsSum::Criteria &criteria) { m_criteria = criteria; }
    // Fills and shows the bill summary window (made on first use, kept while open).
    void showBillSum();
    ResultWindow *billSumWindow() const { return m_billSum; }

private:
    std::optional<GoodsSum::Criteria> m_criteria;
    QPointer<ResultWindow> m_billSum;
};

} // namespace tallow
