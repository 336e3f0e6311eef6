// clsReport: the one class the host creates. Creating it loads the session
// settings; each method opens one report's criteria dialog modally and
// returns when the dialog is hidden or unloaded. Every method returns false,
// as the host does not read a meaning into the result.
#pragma once

#include "../reports/inventory/goodsdetailfind.h"
#include "../reports/inventory/goodssumfind.h"
#include "../reports/inventory/inoutsumfind.h"
#include "../reports/inventory/noticefind.h"
#include "../reports/inventory/timestockfind.h"
#include "../reports/money/moneyagefind.h"
#include "../reports/money/moneyinfofind.h"
#include "../reports/sales/customersalefind.h"
#include "../reports/sales/salegetsfind.h"
#include "reportcontext.h"
#include "settingsstore.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace tallow {

class clsReport : public QObject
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

    bool customerSaleDetail();
    bool customerSaleSum();
    bool timeStock();
    // Runs stock on hand with the host's condition text and no dialog; the
    // result window is shown modally without its preview and print buttons.
    bool timeStock2(QString &strSql, qint16 &IntType);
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

    // The dialogs of the reports, while they exist.
    CustomerSaleFind *customerSaleDetailFind() const { return m_saleDetailFind; }
    CustomerSaleFind *customerSaleSumFind() const { return m_saleSumFind; }
    TimeStockFind *frmTimeStockFind() const { return m_timeStockFind; }
    InOutSumFind *frmInOutSumReportFind() const { return m_inOutSumFind; }
    InOutSumFind *frmInOutDailyReportFind() const { return m_inOutDailyFind; }
    NoticeFind *frmNoticeFind() const { return m_noticeFind; }
    GoodsDetailFind *frmGoodsInOutDetailFind() const { return m_goodsDetailFind; }
    GoodsSumFind *frmGoodsSumFind() const { return m_goodsSumFind; }
    SaleGetsFind *frmSaleGetsFind() const { return m_saleGetsFind; }
    MoneyInfoFind *frmCustMoneyInfoFind() const { return m_custMoneyInfoFind; }
    MoneyAgeFind *frmMoneyAgeFind() const { return m_moneyAgeFind; }
    MoneyAgeFind *frmSuppMoneyAgeFind() const { return m_suppMoneyAgeFind; }
    MoneyInfoFind *frmSuppMoneyInfoFind() const { return m_suppMoneyInfoFind; }

private:
    clsReport(SessionSettings settings, std::shared_ptr<Messenger> messenger,
              std::shared_ptr<PickerFactory> pickers);
    bool showCustomerSale(QPointer<CustomerSaleFind> &dialog, bool detail);
    // Shows a report's dialog modally, or brings it to the front when it is already up.
    static void showDialog(CriteriaDialog *dialog);
    // A summary's drill-down: the detail's dialog, loaded if need be, takes the
    // controls and confirms as its OK does, without being shown.
    void openDetail(const QString &report, const QList<std::pair<QString, QString>> &controls);
    TimeStockFind *ensureTimeStockFind();
    bool showInOut(QPointer<InOutSumFind> &dialog, const InOutSum::Kind &kind);
    bool showMoneyInfo(QPointer<MoneyInfoFind> &dialog, const MoneyInfo::Kind &kind);
    bool showMoneyAge(QPointer<MoneyAgeFind> &dialog, const MoneyAge::Kind &kind);

    std::unique_ptr<Session> m_session;
    std::shared_ptr<Messenger> m_messenger;
    std::shared_ptr<PickerFactory> m_pickers;
    std::unique_ptr<ReportContext> m_context;
    QPointer<CustomerSaleFind> m_saleDetailFind;
    QPointer<CustomerSaleFind> m_saleSumFind;
    QPointer<TimeStockFind> m_timeStockFind;
    QPointer<InOutSumFind> m_inOutSumFind;
    QPointer<InOutSumFind> m_inOutDailyFind;
    QPointer<NoticeFind> m_noticeFind;
    QPointer<GoodsDetailFind> m_goodsDetailFind;
    QPointer<GoodsSumFind> m_goodsSumFind;
    QPointer<SaleGetsFind> m_saleGetsFind;
    QPointer<MoneyInfoFind> m_custMoneyInfoFind;
    QPointer<MoneyInfoFind> m_suppMoneyInfoFind;
    QPointer<MoneyAgeFind> m_moneyAgeFind;
    QPointer<MoneyAgeFind> m_suppMoneyAgeFind;
};

} // namespace tallow
