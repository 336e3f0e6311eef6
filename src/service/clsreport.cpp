#include "clsreport.h"

#include "../criteria/hostpicker.h"
#include "../reports/inventory/timestockresult.h"
#include "../reports/sales/customersalefind.h"
#include "../view/chinesetexts.h"
#include "../view/widgetmessenger.h"

#include <QPushButton>

namespace tallow {

std::unique_ptr<clsReport> clsReport::create(const SettingsStore &store, QString *error,
                                             std::shared_ptr<Messenger> messenger,
                                             std::shared_ptr<PickerFactory> pickers)
{
    auto settings = SessionSettings::load(store, error);
    if (!settings)
        return nullptr;
    installChineseTexts(); // a host that has not done so still gets Chinese buttons and calendars
    if (!messenger)
        messenger = std::make_shared<WidgetMessenger>();
    if (!pickers)
        pickers = std::make_shared<HostPickerFactory>();
    return std::unique_ptr<clsReport>(
        new clsReport(std::move(*settings), std::move(messenger), std::move(pickers)));
}

clsReport::clsReport(SessionSettings settings, std::shared_ptr<Messenger> messenger,
                     std::shared_ptr<PickerFactory> pickers)
    : m_session(std::make_unique<Session>(std::move(settings)))
    , m_messenger(std::move(messenger))
    , m_pickers(std::move(pickers))
    , m_context(std::make_unique<ReportContext>(ReportContext{*m_session, *m_messenger, *m_pickers, {}, {}}))
{
    m_context->openDetail = [this](const QString &report,
                                   const QList<std::pair<QString, QString>> &controls) {
        openDetail(report, controls);
    };
}

clsReport::~clsReport()
{
    // Windows still open belong to this instance's session: they close as if
    // the user closed them (widths stored, dialogs unloaded), then go with it.
    for (QPointer<CriteriaDialog> d :
         {QPointer<CriteriaDialog>(m_saleDetailFind), QPointer<CriteriaDialog>(m_saleSumFind),
          QPointer<CriteriaDialog>(m_timeStockFind), QPointer<CriteriaDialog>(m_inOutSumFind),
          QPointer<CriteriaDialog>(m_custMoneyInfoFind), QPointer<CriteriaDialog>(m_suppMoneyInfoFind),
          QPointer<CriteriaDialog>(m_saleGetsFind), QPointer<CriteriaDialog>(m_moneyAgeFind),
          QPointer<CriteriaDialog>(m_suppMoneyAgeFind), QPointer<CriteriaDialog>(m_goodsSumFind),
          QPointer<CriteriaDialog>(m_inOutDailyFind), QPointer<CriteriaDialog>(m_noticeFind),
          QPointer<CriteriaDialog>(m_goodsDetailFind)}) {
        if (!d)
            continue;
        QPointer<QWidget> window = d->resultWindow();
        if (window && window->isVisible())
            window->close();
        else if (!d->isUnloaded())
            d->unload();
        delete window.data();
        delete d.data();
    }
    // The print window closes as the user would close it (its page setup stored), then goes too.
    if (QPointer<QObject> print = m_context->reportPrintWindow) {
        if (auto *w = qobject_cast<QWidget *>(print.data()); w && w->isVisible())
            w->close();
        delete print.data();
    }
}

bool clsReport::reloadSettings(const SettingsStore &store, QString *error)
{
    auto settings = SessionSettings::load(store, error);
    if (!settings)
        return false;
    m_session->replaceSettings(std::move(*settings));
    return true;
}

bool clsReport::showCustomerSale(QPointer<CustomerSaleFind> &dialog, bool detail)
{
    if (!dialog || dialog->isUnloaded()) {
        auto *created = new CustomerSaleFind(*m_context, detail);
        if (DbStatus st = created->Form_Load(); !st) {
            m_context->report(st.error(), MessageIcon::Critical);
            delete created;
            return false;
        }
        dialog = created;
    }
    showDialog(dialog);
    return false;
}

void clsReport::showDialog(CriteriaDialog *dialog)
{
    // A dialog that Filter already shows without modality comes to the front instead of a second showing.
    if (dialog->isVisible()) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    dialog->exec();
}

void clsReport::openDetail(const QString &report, const QList<std::pair<QString, QString>> &controls)
{
    CriteriaDialog *dialog = nullptr;
    if (report == QLatin1String("customerSaleDetail")) {
        if (!m_saleDetailFind || m_saleDetailFind->isUnloaded()) {
            auto *created = new CustomerSaleFind(*m_context, true);
            if (DbStatus st = created->Form_Load(); !st) {
                m_context->report(st.error(), MessageIcon::Critical);
                delete created;
                return;
            }
            m_saleDetailFind = created;
        }
        dialog = m_saleDetailFind;
    } else if (report == QLatin1String("goodsInOutDetail")) {
        if (!m_goodsDetailFind || m_goodsDetailFind->isUnloaded()) {
            m_goodsDetailFind = new GoodsDetailFind(*m_context);
            m_goodsDetailFind->Form_Load();
        }
        dialog = m_goodsDetailFind;
    }
    if (!dialog)
        return;
    for (const auto &[name, value] : controls) {
        if (const auto error = dialog->setControl(name, value)) {
            m_context->messenger.message(*error, MessageIcon::Critical, m_context->title());
            return;
        }
    }
    dialog->cmdXPOK->click();
    // When the detail could not be shown (a message said why), its dialog stays up to be put right.
    if (!dialog->resultWindow() || !dialog->resultWindow()->isVisible()) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
}

bool clsReport::customerSaleDetail()
{
    return showCustomerSale(m_saleDetailFind, true);
}

bool clsReport::customerSaleSum()
{
    return showCustomerSale(m_saleSumFind, false);
}

TimeStockFind *clsReport::ensureTimeStockFind()
{
    if (!m_timeStockFind || m_timeStockFind->isUnloaded()) {
        m_timeStockFind = new TimeStockFind(*m_context);
        m_timeStockFind->Form_Load();
    }
    return m_timeStockFind;
}

bool clsReport::timeStock()
{
    // A call of its own, even after timeStock2: the result window shows as usual.
    m_session->embeddedCallMode = 0;
    showDialog(ensureTimeStockFind());
    return false;
}

bool clsReport::timeStock2(QString &strSql, qint16 &IntType)
{
    m_session->embeddedCallMode = 2;
    TimeStockFind *dialog = ensureTimeStockFind();
    if (dialog->cFind(strSql, IntType))
        dialog->result()->showModal();
    return false;
}

bool clsReport::showMoneyInfo(QPointer<MoneyInfoFind> &dialog, const MoneyInfo::Kind &kind)
{
    if (!dialog || dialog->isUnloaded()) {
        dialog = new MoneyInfoFind(*m_context, kind);
        dialog->Form_Load();
    }
    showDialog(dialog);
    return false;
}

bool clsReport::showInOut(QPointer<InOutSumFind> &dialog, const InOutSum::Kind &kind)
{
    if (!dialog || dialog->isUnloaded()) {
        dialog = new InOutSumFind(*m_context, kind);
        dialog->Form_Load();
    }
    showDialog(dialog);
    return false;
}

bool clsReport::inOutSum()
{
    return showInOut(m_inOutSumFind, InOutSum::summary());
}

bool clsReport::goodsInOutDetail()
{
    if (!m_goodsDetailFind || m_goodsDetailFind->isUnloaded()) {
        m_goodsDetailFind = new GoodsDetailFind(*m_context);
        m_goodsDetailFind->Form_Load();
    }
    showDialog(m_goodsDetailFind);
    return false;
}

bool clsReport::stockNotice()
{
    if (!m_noticeFind || m_noticeFind->isUnloaded())
        m_noticeFind = new NoticeFind(*m_context); // the dialog has no load of its own
    showDialog(m_noticeFind);
    return false;
}

bool clsReport::inOutDaily()
{
    return showInOut(m_inOutDailyFind, InOutSum::daily());
}

bool clsReport::goodsInOutSum()
{
    if (!m_goodsSumFind || m_goodsSumFind->isUnloaded()) {
        m_goodsSumFind = new GoodsSumFind(*m_context);
        m_goodsSumFind->Form_Load();
    }
    showDialog(m_goodsSumFind);
    return false;
}

bool clsReport::goodsSaleGets()
{
    if (!m_saleGetsFind || m_saleGetsFind->isUnloaded()) {
        m_saleGetsFind = new SaleGetsFind(*m_context);
        m_saleGetsFind->Form_Load();
    }
    showDialog(m_saleGetsFind);
    return false;
}

bool clsReport::suppMoneyInfo()
{
    return showMoneyInfo(m_suppMoneyInfoFind, MoneyInfo::suppliers());
}

bool clsReport::custMoneyInfo()
{
    return showMoneyInfo(m_custMoneyInfoFind, MoneyInfo::customers());
}

bool clsReport::showMoneyAge(QPointer<MoneyAgeFind> &dialog, const MoneyAge::Kind &kind)
{
    if (!dialog || dialog->isUnloaded()) {
        dialog = new MoneyAgeFind(*m_context, kind);
        dialog->Form_Load();
    }
    showDialog(dialog);
    return false;
}

bool clsReport::moneyAge()
{
    return showMoneyAge(m_moneyAgeFind, MoneyAge::customers());
}

bool clsReport::suppMoneyAge()
{
    return showMoneyAge(m_suppMoneyAgeFind, MoneyAge::suppliers());
}

} // namespace tallow
