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
    auto settings = SessionSettings::load(store);
    if (!settings) {
        if (error)
            *error = settings.error();
        return nullptr;
    }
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
    for (const QPointer<CriteriaDialog> &d : std::as_const(m_dialogs)) {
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
    auto settings = SessionSettings::load(store);
    if (!settings) {
        if (error)
            *error = settings.error();
        return false;
    }
    m_session->replaceSettings(std::move(*settings));
    return true;
}

namespace {

// Runs a dialog's own load, where it has one; some loads can fail.
template <class Dialog> DbStatus load(Dialog *dialog)
{
    if constexpr (requires {
                      {
                          dialog->Form_Load()
                          } -> std::same_as<DbStatus>;
                  })
        return dialog->Form_Load();
    else if constexpr (requires { dialog->Form_Load(); })
        dialog->Form_Load();
    return DbStatus::success();
}

template <class Dialog, class... Args> CriteriaDialog *make(ReportContext &context, const Args &...args)
{
    auto dialog = std::make_unique<Dialog>(context, args...);
    if (DbStatus st = load(dialog.get()); !st) {
        context.report(st.error(), MessageIcon::Critical);
        return nullptr;
    }
    return dialog.release();
}

// Every report the host opens: the method's name and how its dialog is made.
struct ReportEntry
{
    QStringView method;
    CriteriaDialog *(*make)(ReportContext &);
};

const ReportEntry reportTable[] = {
    {u"customerSaleDetail", [](ReportContext &c) { return make<CustomerSaleFind>(c, true); }},
    {u"customerSaleSum", [](ReportContext &c) { return make<CustomerSaleFind>(c, false); }},
    {u"timeStock", [](ReportContext &c) { return make<TimeStockFind>(c); }},
    {u"inOutSum", [](ReportContext &c) { return make<InOutSumFind>(c, InOutSum::summary()); }},
    {u"inOutDaily", [](ReportContext &c) { return make<InOutSumFind>(c, InOutSum::daily()); }},
    {u"stockNotice", [](ReportContext &c) { return make<NoticeFind>(c); }},
    {u"goodsInOutDetail", [](ReportContext &c) { return make<GoodsDetailFind>(c); }},
    {u"goodsInOutSum", [](ReportContext &c) { return make<GoodsSumFind>(c); }},
    {u"goodsSaleGets", [](ReportContext &c) { return make<SaleGetsFind>(c); }},
    {u"custMoneyInfo", [](ReportContext &c) { return make<MoneyInfoFind>(c, MoneyInfo::customers()); }},
    {u"suppMoneyInfo", [](ReportContext &c) { return make<MoneyInfoFind>(c, MoneyInfo::suppliers()); }},
    {u"moneyAge", [](ReportContext &c) { return make<MoneyAgeFind>(c, MoneyAge::customers()); }},
    {u"suppMoneyAge", [](ReportContext &c) { return make<MoneyAgeFind>(c, MoneyAge::suppliers()); }},
};

} // namespace

CriteriaDialog *clsReport::ensureDialog(const QString &method)
{
    QPointer<CriteriaDialog> &dialog = m_dialogs[method];
    if (dialog && !dialog->isUnloaded())
        return dialog;
    for (const ReportEntry &entry : reportTable)
        if (entry.method == method) {
            dialog = entry.make(*m_context); // an unloaded dialog deletes itself; a new one takes its place
            return dialog;
        }
    return nullptr;
}

bool clsReport::show(const QString &method)
{
    CriteriaDialog *dialog = ensureDialog(method);
    if (!dialog)
        return false;
    // A dialog that Filter already shows without modality comes to the front instead of a second showing.
    if (dialog->isVisible()) {
        dialog->raise();
        dialog->activateWindow();
        return false;
    }
    dialog->exec();
    return false;
}

void clsReport::openDetail(const QString &report, const QList<std::pair<QString, QString>> &controls)
{
    CriteriaDialog *dialog = ensureDialog(report);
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

// clang-format off
bool clsReport::customerSaleDetail() { return show(QStringLiteral("customerSaleDetail")); }
bool clsReport::customerSaleSum() { return show(QStringLiteral("customerSaleSum")); }
bool clsReport::inOutSum() { return show(QStringLiteral("inOutSum")); }
bool clsReport::inOutDaily() { return show(QStringLiteral("inOutDaily")); }
bool clsReport::stockNotice() { return show(QStringLiteral("stockNotice")); }
bool clsReport::goodsInOutDetail() { return show(QStringLiteral("goodsInOutDetail")); }
bool clsReport::goodsInOutSum() { return show(QStringLiteral("goodsInOutSum")); }
bool clsReport::goodsSaleGets() { return show(QStringLiteral("goodsSaleGets")); }
bool clsReport::custMoneyInfo() { return show(QStringLiteral("custMoneyInfo")); }
bool clsReport::suppMoneyInfo() { return show(QStringLiteral("suppMoneyInfo")); }
bool clsReport::moneyAge() { return show(QStringLiteral("moneyAge")); }
bool clsReport::suppMoneyAge() { return show(QStringLiteral("suppMoneyAge")); }
// clang-format on

bool clsReport::timeStock()
{
    // A call of its own, even after timeStock2: the result window shows as usual.
    m_session->embeddedCallMode = 0;
    return show(QStringLiteral("timeStock"));
}

bool clsReport::timeStock2(QString &strSql, qint16 &IntType)
{
    m_session->embeddedCallMode = 2;
    auto *dialog = static_cast<TimeStockFind *>(ensureDialog(QStringLiteral("timeStock")));
    if (dialog && dialog->cFind(strSql, IntType))
        dialog->result()->showModal();
    return false;
}

} // namespace tallow
