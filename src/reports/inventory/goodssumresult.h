// frmGoodsSumResult (存货收发汇总表): Filter shows the dialog without modality.
#pragma once

#include "../../view/resultwindow.h"

namespace tallow {

class GoodsSumResult : public ResultWindow
{
    Q_OBJECT

public:
    explicit GoodsSumResult(ReportContext &context, QWidget *parent = nullptr);
};

} // namespace tallow
