// clsReport: the one class the host creates. Creating it loads the session
// settings; each method opens one report's criteria dialog modally and
// returns when the dialog is hidden or unloaded. Every method returns false,
// as the host does not read a meaning into the result.
#pragma once

#include "../tallowreport_global.h"

#include "../reports/inventory/goodsdetailfind.h"
#include "../reports/inventory/goodssumfind.h"
#include "../reports/inventory/inoutsumfind.h"
#include "../reports/inventory/noticefind.h"
#include "../reports/inventory/timestockfind.h"
#include "../reports/money/moneyagefind.h"
#include "../reports/money/moneyinfofind.h"
#include "../reports/sales/customersalefind.h"
#include "../reports/sales/salegetsfind.h"
#include "../service/reportcontext.h"
#include "../service/reportkey.h"
#include "../service/settingsstore.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

namespace tallow {

class TALLOW_WIDGETS_EXPORT clsReport : public QObject
{
    Q_OBJECT

public:
    // Fails (nothing, and the reason in *error) when a numeric setting is not a 16-bit integer.
    // Without a messenger or picker factory the widget ones are used.
    static std::unique_ptr<clsReport> create(const SettingsStore &store, QString *error,
                                             std::shared_ptr<Messenger> messenger = nullptr,
                                             std::shared_ptr<PickerFactory> pickers = nullptr);
    ~clsReport() override;

    Session &session() { return *m_session; }
    // Reads the host's settings again into the running session; the open dialogs
    // and windows stay open. False (the reason in *error) when they cannot be read.
    bool reloadSettings(const SettingsStore &store, QString *error);
    ReportContext &context() { return *m_context; }

    // Runs stock on hand with the host's condition text and no dialog, in a
    // window of its own shown modally, with the condition as its criteria line
    // and without its preview and print buttons.
    bool timeStock2(QString &strSql, qint16 &IntType);

    // Opens the report's dialog as its method does.
    bool open(ReportKey report);

public Q_SLOTS:
    // The methods a host calls, each by the name the report registry gives it.
    bool customerSaleDetail();
    bool customerSaleSum();
    bool timeStock();
    bool inOutSum();
    // The daily receive/issue/balance report: the original class had no method
    // for it; the stand-in host opens it through this one.
    bool inOutDaily();
    // The stock level comparison, likewise an addition for the stand-in host.
    bool stockNotice();
    // The goods receive/issue detail, likewise an addition for the stand-in host.
    bool goodsInOutDetail();
    bool goodsInOutSum();
    bool goodsSaleGets();
    bool suppMoneyInfo();
    bool custMoneyInfo();
    bool moneyAge();
    bool suppMoneyAge();

public:
    // The report's loaded dialog, or a new one loaded (not shown); nothing when its load failed (a
    // message said why) or the report has no dialog.
    CriteriaDialog *ensureDialog(ReportKey report);
    // The dialog of a report, while it exists.
    CriteriaDialog *dialogOf(ReportKey report) const
    {
        const auto it = m_dialogs.find(report);
        return it == m_dialogs.end() ? nullptr : it->second.data();
    }
    // The dialogs of the reports, while they exist.
    CustomerSaleFind *customerSaleDetailFind() const
    {
        return dialog<CustomerSaleFind>(ReportKey::CustomerSaleDetail);
    }
    CustomerSaleFind *customerSaleSumFind() const
    {
        return dialog<CustomerSaleFind>(ReportKey::CustomerSaleSum);
    }
    TimeStockFind *frmTimeStockFind() const { return dialog<TimeStockFind>(ReportKey::TimeStock); }
    InOutSumFind *frmInOutSumReportFind() const { return dialog<InOutSumFind>(ReportKey::InOutSum); }
    InOutSumFind *frmInOutDailyReportFind() const { return dialog<InOutSumFind>(ReportKey::InOutDaily); }
    NoticeFind *frmNoticeFind() const { return dialog<NoticeFind>(ReportKey::StockNotice); }
    GoodsDetailFind *frmGoodsInOutDetailFind() const
    {
        return dialog<GoodsDetailFind>(ReportKey::GoodsInOutDetail);
    }
    GoodsSumFind *frmGoodsSumFind() const { return dialog<GoodsSumFind>(ReportKey::GoodsInOutSum); }
    SaleGetsFind *frmSaleGetsFind() const { return dialog<SaleGetsFind>(ReportKey::GoodsSaleGets); }
    MoneyInfoFind *frmCustMoneyInfoFind() const { return dialog<MoneyInfoFind>(ReportKey::CustMoneyInfo); }
    MoneyAgeFind *frmMoneyAgeFind() const { return dialog<MoneyAgeFind>(ReportKey::MoneyAge); }
    MoneyAgeFind *frmSuppMoneyAgeFind() const { return dialog<MoneyAgeFind>(ReportKey::SuppMoneyAge); }
    MoneyInfoFind *frmSuppMoneyInfoFind() const { return dialog<MoneyInfoFind>(ReportKey::SuppMoneyInfo); }

private:
    clsReport(SessionSettings settings, std::shared_ptr<Messenger> messenger,
              std::shared_ptr<PickerFactory> pickers);
    template <class Dialog> Dialog *dialog(ReportKey report) const
    {
        return static_cast<Dialog *>(dialogOf(report));
    }
    // A new dialog of the report, loaded; nothing when its load failed (a message said why).
    CriteriaDialog *makeDialog(ReportKey report);
    // Shows a report's dialog modally, or brings it to the front when it is already up.
    bool show(ReportKey report);
    // A summary's drill-down: the detail runs with the criteria a fresh dialog of
    // it starts with and the row's keys. Its dialog, loaded if need be, is reset
    // to that value and confirms as its OK does, without being shown.
    void openRowDetail(const QString &form, const FlexGrid &grid, int row, const Criteria &filledWith);

    std::unique_ptr<Session> m_session;
    std::shared_ptr<Messenger> m_messenger;
    std::shared_ptr<PickerFactory> m_pickers;
    std::unique_ptr<ReportContext> m_context;
    std::map<ReportKey, QPointer<CriteriaDialog>> m_dialogs;
};

} // namespace tallow
