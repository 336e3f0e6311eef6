#include "clsreport.h"

#include "../criteria/hostpicker.h"
#include "../reports/drilldown.h"
#include "../reports/headlessreport.h"
#include "../reports/inventory/timestockresult.h"
#include "../reports/reportregistry.h"
#include "../reports/sales/customersalefind.h"
#include "../session/sharedconnection.h"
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
    , m_context(
          std::make_unique<ReportContext>(ReportContext{*m_session, *m_messenger, *m_pickers, {}, {}, {}}))
{
    m_context->openRowDetail = [this](const QString &form, const FlexGrid &grid, int row,
                                      const Criteria &filledWith) {
        openRowDetail(form, grid, row, filledWith);
    };
}

clsReport::~clsReport()
{
    // Windows still open belong to this instance's session: they close as if
    // the user closed them (widths stored, dialogs unloaded), then go with it.
    for (const auto &[key, d] : m_dialogs) {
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
    // The print windows close as the user would close them (a page setup stored), then go too.
    for (QPointer<QObject> print : {m_context->reportPrintWindow, m_context->templatePrintWindow}) {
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

// How each report's dialog is made; what else a report is stands in the report registry.
struct DialogEntry
{
    ReportKey report;
    CriteriaDialog *(*make)(ReportContext &);
};

using K = ReportKey;
const DialogEntry dialogTable[] = {
    {K::CustomerSaleDetail, [](ReportContext &c) { return make<CustomerSaleFind>(c, true); }},
    {K::CustomerSaleSum, [](ReportContext &c) { return make<CustomerSaleFind>(c, false); }},
    {K::TimeStock, [](ReportContext &c) { return make<TimeStockFind>(c); }},
    {K::InOutSum, [](ReportContext &c) { return make<InOutSumFind>(c, InOutSum::summary()); }},
    {K::InOutDaily, [](ReportContext &c) { return make<InOutSumFind>(c, InOutSum::daily()); }},
    {K::StockNotice, [](ReportContext &c) { return make<NoticeFind>(c); }},
    {K::GoodsInOutDetail, [](ReportContext &c) { return make<GoodsDetailFind>(c); }},
    {K::GoodsInOutSum, [](ReportContext &c) { return make<GoodsSumFind>(c); }},
    {K::GoodsSaleGets, [](ReportContext &c) { return make<SaleGetsFind>(c); }},
    {K::CustMoneyInfo, [](ReportContext &c) { return make<MoneyInfoFind>(c, MoneyInfo::customers()); }},
    {K::SuppMoneyInfo, [](ReportContext &c) { return make<MoneyInfoFind>(c, MoneyInfo::suppliers()); }},
    {K::MoneyAge, [](ReportContext &c) { return make<MoneyAgeFind>(c, MoneyAge::customers()); }},
    {K::SuppMoneyAge, [](ReportContext &c) { return make<MoneyAgeFind>(c, MoneyAge::suppliers()); }},
};

} // namespace

CriteriaDialog *clsReport::makeDialog(ReportKey report)
{
    for (const DialogEntry &entry : dialogTable) {
        if (entry.report != report)
            continue;
        CriteriaDialog *dialog = entry.make(*m_context);
        if (dialog)
            dialog->bindControls(makeHeadlessReport(reportDescriptor(report).name)->declarations());
        return dialog;
    }
    return nullptr;
}

CriteriaDialog *clsReport::ensureDialog(ReportKey report)
{
    QPointer<CriteriaDialog> &dialog = m_dialogs[report];
    if (!dialog || dialog->isUnloaded())
        dialog = makeDialog(report); // an unloaded dialog deletes itself; a new one takes its place
    return dialog;
}

bool clsReport::open(ReportKey report)
{
    if (report == ReportKey::TimeStock)
        m_session->embeddedCallMode = 0; // a call of its own, even after timeStock2
    return show(report);
}

bool clsReport::show(ReportKey report)
{
    CriteriaDialog *dialog = ensureDialog(report);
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

void clsReport::openRowDetail(const QString &form, const FlexGrid &grid, int row, const Criteria &filledWith)
{
    const auto target = withConnection(
        m_session->db, [&](Connection &c) { return DrillDown::target(c, form, grid, row, filledWith); });
    if (!target) {
        m_context->report(target.error(), MessageIcon::Critical);
        return;
    }
    if (!target.value())
        return;
    const ReportKey report = target.value()->report;
    // The criteria a fresh dialog starts with, whatever the open one shows now.
    Criteria criteria;
    if (CriteriaDialog *open = dialogOf(report); open && !open->isUnloaded()) {
        std::unique_ptr<CriteriaDialog> fresh(makeDialog(report));
        if (!fresh)
            return;
        criteria = fresh->criteria();
        fresh->unload();
        fresh.release(); // unload deletes it later
    }
    CriteriaDialog *dialog = ensureDialog(report);
    if (!dialog)
        return;
    if (criteria.isEmpty())
        criteria = dialog->criteria();
    for (const auto &[control, value] : target.value()->keys.entries())
        criteria.set(control, value);
    if (const auto error = dialog->setCriteria(criteria)) {
        m_context->messenger.message(*error, MessageIcon::Critical, m_context->title());
        return;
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
bool clsReport::customerSaleDetail() { return open(ReportKey::CustomerSaleDetail); }
bool clsReport::customerSaleSum() { return open(ReportKey::CustomerSaleSum); }
bool clsReport::timeStock() { return open(ReportKey::TimeStock); }
bool clsReport::inOutSum() { return open(ReportKey::InOutSum); }
bool clsReport::inOutDaily() { return open(ReportKey::InOutDaily); }
bool clsReport::stockNotice() { return open(ReportKey::StockNotice); }
bool clsReport::goodsInOutDetail() { return open(ReportKey::GoodsInOutDetail); }
bool clsReport::goodsInOutSum() { return open(ReportKey::GoodsInOutSum); }
bool clsReport::goodsSaleGets() { return open(ReportKey::GoodsSaleGets); }
bool clsReport::custMoneyInfo() { return open(ReportKey::CustMoneyInfo); }
bool clsReport::suppMoneyInfo() { return open(ReportKey::SuppMoneyInfo); }
bool clsReport::moneyAge() { return open(ReportKey::MoneyAge); }
bool clsReport::suppMoneyAge() { return open(ReportKey::SuppMoneyAge); }
// clang-format on

bool clsReport::timeStock2(QString &strSql, qint16 &IntType)
{
    Q_UNUSED(IntType); // the batch switch comes from the dialog's tick, as for every stock run
    m_session->embeddedCallMode = 2;
    auto *dialog = static_cast<TimeStockFind *>(ensureDialog(ReportKey::TimeStock));
    if (!dialog)
        return false;
    // A window of its own: whatever else is open keeps its rows and criteria.
    QPointer<TimeStockResult> window = new TimeStockResult(*m_context, true);
    window->setFilterDialog(dialog);
    if (dialog->fillWindow(window, strSql)) {
        window->setCriteriaLine(QStringLiteral("条件：") + strSql.trimmed());
        window->showModal();
    }
    delete window.data(); // closing deletes it later; hiding it or a failed fill leaves it
    return false;
}

} // namespace tallow
