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
#include "reportcontext.h"
#include "settingsstore.h"

#include <QHash>
#include <QObject>
#include <QPointer>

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
    CustomerSaleFind *customerSaleDetailFind() const
    {
        return dialog<CustomerSaleFind>(u"customerSaleDetail");
    }
    CustomerSaleFind *customerSaleSumFind() const { return dialog<CustomerSaleFind>(u"customerSaleSum"); }
    TimeStockFind *frmTimeStockFind() const { return dialog<TimeStockFind>(u"timeStock"); }
    InOutSumFind *frmInOutSumReportFind() const { return dialog<InOutSumFind>(u"inOutSum"); }
    InOutSumFind *frmInOutDailyReportFind() const { return dialog<InOutSumFind>(u"inOutDaily"); }
    NoticeFind *frmNoticeFind() const { return dialog<NoticeFind>(u"stockNotice"); }
    GoodsDetailFind *frmGoodsInOutDetailFind() const { return dialog<GoodsDetailFind>(u"goodsInOutDetail"); }
    GoodsSumFind *frmGoodsSumFind() const { return dialog<GoodsSumFind>(u"goodsInOutSum"); }
    SaleGetsFind *frmSaleGetsFind() const { return dialog<SaleGetsFind>(u"goodsSaleGets"); }
    MoneyInfoFind *frmCustMoneyInfoFind() const { return dialog<MoneyInfoFind>(u"custMoneyInfo"); }
    MoneyAgeFind *frmMoneyAgeFind() const { return dialog<MoneyAgeFind>(u"moneyAge"); }
    MoneyAgeFind *frmSuppMoneyAgeFind() const { return dialog<MoneyAgeFind>(u"suppMoneyAge"); }
    MoneyInfoFind *frmSuppMoneyInfoFind() const { return dialog<MoneyInfoFind>(u"suppMoneyInfo"); }

private:
    clsReport(SessionSettings settings, std::shared_ptr<Messenger> messenger,
              std::shared_ptr<PickerFactory> pickers);
    template <class Dialog> Dialog *dialog(QStringView method) const
    {
        return static_cast<Dialog *>(m_dialogs.value(method.toString()).data());
    }
    // The dialog of the report that the method of that name opens: the loaded
    // one, or a new one made and loaded from the report table. Nothing when
    // its load failed (a message said why) or no report has that name.
    CriteriaDialog *ensureDialog(const QString &method);
    // Shows a report's dialog modally, or brings it to the front when it is already up.
    bool show(const QString &method);
    // A summary's drill-down: the detail's dialog, loaded if need be, takes the
    // controls and confirms as its OK does, without being shown.
    void openDetail(const QString &report, const QList<std::pair<QString, QString>> &controls);

    std::unique_ptr<Session> m_session;
    std::shared_ptr<Messenger> m_messenger;
    std::shared_ptr<PickerFactory> m_pickers;
    std::unique_ptr<ReportContext> m_context;
    QHash<QString, QPointer<CriteriaDialog>> m_dialogs; // by the method that opens each
};

} // namespace tallow
