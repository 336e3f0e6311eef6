/*
 * Gives the host its report object. create loads the session settings from a SettingsStore and, if
 * the host passes no messenger or picker factory, supplies widget-based ones; all of these go into
 * a Private that owns the Session and a ReportContext referring to it. makeDialog builds each
 * report's criteria dialog on demand and binds it to its headless report's control declarations.
 * ensureDialog caches one dialog per ReportKey, and the entry methods reach it through open and
 * show. The context's openRowDetail callback sends drill-downs from a result grid back into this
 * object, and the destructor closes and deletes each live dialog, its result window and both print
 * windows.
 */
#include <tallowreport/clsreport.h>

#include "criteria/widgets/hostpicker.h"
#include "reports/customersales/widgets/customersalefind.h"
#include "reports/drilldown.h"
#include "reports/goodsdetail/widgets/goodsdetailfind.h"
#include "reports/goodssum/widgets/goodssumfind.h"
#include "reports/headlessreport.h"
#include "reports/inoutsum/widgets/inoutsumfind.h"
#include "reports/money/widgets/moneyagefind.h"
#include "reports/money/widgets/moneyinfofind.h"
#include "reports/notice/widgets/noticefind.h"
#include "reports/reportregistry.h"
#include "reports/salegets/widgets/salegetsfind.h"
#include "reports/timestock/widgets/timestockfind.h"
#include "reports/timestock/widgets/timestockresult.h"
#include "reports/widgets/dialogregistry.h"
#include "service/reportcontext.h"
#include "service/reportkey.h"
#include "session/sharedconnection.h"
#include "view/widgets/widgetmessenger.h"

#include <QPointer>
#include <QPushButton>

#include <map>

namespace tallow {

// Holds the state behind clsReport's pointer. Member order matters: context is built from
// references to *session, *messenger and *pickers, so those three are declared, and so
// initialised, before it.
struct clsReport::Private
{
    Private(SessionSettings settings, std::shared_ptr<Messenger> talk, std::shared_ptr<PickerFactory> pick)
        : session(std::make_unique<Session>(std::move(settings)))
        , messenger(std::move(talk))
        , pickers(std::move(pick))
        , context(ReportContext{*session, *messenger, *pickers, {}, {}, {}, {}})
    {}

    // Heap-held so the Session keeps one address while context holds a reference to it.
    std::unique_ptr<Session> session;
    // Shared with the caller of create, which may keep its own copy; context only refers to the
    // objects.
    std::shared_ptr<Messenger> messenger;
    std::shared_ptr<PickerFactory> pickers;
    ReportContext context;
    // One criteria dialog per report. QPointer reads null once its dialog is deleted, so a gone
    // dialog looks absent.
    std::map<ReportKey, QPointer<CriteriaDialog>> dialogs;
};

// If the settings fail to load, returns null and puts the reason in error when one is given; no
// messenger or picker is made in that case.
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
    if (!messenger)
        messenger = std::make_shared<WidgetMessenger>();
    if (!pickers)
        pickers = std::make_shared<HostPickerFactory>();
    return std::unique_ptr<clsReport>(new clsReport(
        std::make_unique<Private>(std::move(*settings), std::move(messenger), std::move(pickers))));
}

clsReport::clsReport(std::unique_ptr<Private> own)
    : d(std::move(own))
{
    // The callback captures this; the context lives inside d, which this object owns, so the
    // callback cannot outlive it.
    d->context.openRowDetail = [this](ReportKey report, const FlexGrid &grid, int row,
                                      const Criteria &filledWith) {
        openRowDetail(report, grid, row, filledWith);
    };
    // Answers from DrillDown alone and needs nothing from this object.
    d->context.hasRowDetail = [](ReportKey report) { return DrillDown::hasDetail(report); };
}

clsReport::~clsReport()
{
    // Windows still open belong to this instance's session: they close as if
    // the user closed them (widths stored, dialogs unloaded), then go with it.
    for (const auto &[key, dialog] : d->dialogs) {
        if (!dialog)
            continue;
        QPointer<QWidget> window = dialog->resultWindow();
        // A visible result window is closed rather than its dialog unloaded directly; only a
        // dialog with no visible window and not yet unloaded is unloaded here.
        if (window && window->isVisible())
            window->close();
        else if (!dialog->isUnloaded())
            dialog->unload();
        // Deleting through QPointer::data is a no-op when closing has already destroyed the
        // object.
        delete window.data();
        delete dialog.data();
    }
    // The print windows close as the user would close them (a page setup stored), then go too.
    for (QPointer<QObject> print : {d->context.reportPrintWindow, d->context.templatePrintWindow}) {
        // Only a widget is closed; any other QObject held in these slots is just deleted.
        if (auto *w = qobject_cast<QWidget *>(print.data()); w && w->isVisible())
            w->close();
        delete print.data();
    }
}

// Swaps new settings into the live Session only when they load; on failure the old ones stay in
// force, and error, if given, says why.
bool clsReport::reloadSettings(const SettingsStore &store, QString *error)
{
    auto settings = SessionSettings::load(store);
    if (!settings) {
        if (error)
            *error = settings.error();
        return false;
    }
    d->session->replaceSettings(std::move(*settings));
    return true;
}

Session &clsReport::session()
{
    return *d->session;
}

ReportContext &clsReport::context()
{
    return d->context;
}

// These accessors read the Session at each call, so they show changes made since, such as
// embeddedCallMode set by open or timeStock2.
qint16 clsReport::reportTypeId() const
{
    return d->session->reportTypeId;
}

qint16 clsReport::embeddedCallMode() const
{
    return d->session->embeddedCallMode;
}

qint16 clsReport::conditionSetId() const
{
    return d->session->conditionSetId;
}

QString clsReport::cutoffDateText() const
{
    return d->session->cutoffDateText;
}

QString clsReport::codeRangeText() const
{
    return d->session->codeRangeText;
}

// Comes from the settings, so reloadSettings changes it.
QString clsReport::messageTitle() const
{
    return d->session->settings().msgTitle;
}

QString clsReport::loginUserId() const
{
    return d->session->settings().gLoginUserId;
}

// Looks up without creating, unlike ensureDialog. Returns null when the dialog was never made or
// is gone, and may return a dialog that is unloaded but not yet deleted.
CriteriaDialog *clsReport::dialogOf(ReportKey report) const
{
    const auto it = d->dialogs.find(report);
    return it == d->dialogs.end() ? nullptr : it->second.data();
}

// The original's forms by their names, for the component's own code and the tests.
namespace {

// An unchecked downcast that relies on the dialog stored under each key being of the type its
// accessor names. A null pointer stays null.
template <class Dialog> Dialog *as(CriteriaDialog *dialog)
{
    return static_cast<Dialog *>(dialog);
}

} // namespace

// clang-format off
CustomerSaleFind *clsReport::customerSaleDetailFind() const { return as<CustomerSaleFind>(dialogOf(ReportKey::CustomerSaleDetail)); }
CustomerSaleFind *clsReport::customerSaleSumFind() const { return as<CustomerSaleFind>(dialogOf(ReportKey::CustomerSaleSum)); }
// None of these creates a dialog; each returns null until its report has been opened.
TimeStockFind *clsReport::frmTimeStockFind() const { return as<TimeStockFind>(dialogOf(ReportKey::TimeStock)); }
InOutSumFind *clsReport::frmInOutSumReportFind() const { return as<InOutSumFind>(dialogOf(ReportKey::InOutSum)); }
InOutSumFind *clsReport::frmInOutDailyReportFind() const { return as<InOutSumFind>(dialogOf(ReportKey::InOutDaily)); }
NoticeFind *clsReport::frmNoticeFind() const { return as<NoticeFind>(dialogOf(ReportKey::StockNotice)); }
GoodsDetailFind *clsReport::frmGoodsInOutDetailFind() const { return as<GoodsDetailFind>(dialogOf(ReportKey::GoodsInOutDetail)); }
GoodsSumFind *clsReport::frmGoodsSumFind() const { return as<GoodsSumFind>(dialogOf(ReportKey::GoodsInOutSum)); }
SaleGetsFind *clsReport::frmSaleGetsFind() const { return as<SaleGetsFind>(dialogOf(ReportKey::GoodsSaleGets)); }
MoneyInfoFind *clsReport::frmCustMoneyInfoFind() const { return as<MoneyInfoFind>(dialogOf(ReportKey::CustMoneyInfo)); }
MoneyAgeFind *clsReport::frmMoneyAgeFind() const { return as<MoneyAgeFind>(dialogOf(ReportKey::MoneyAge)); }
MoneyAgeFind *clsReport::frmSuppMoneyAgeFind() const { return as<MoneyAgeFind>(dialogOf(ReportKey::SuppMoneyAge)); }
MoneyInfoFind *clsReport::frmSuppMoneyInfoFind() const { return as<MoneyInfoFind>(dialogOf(ReportKey::SuppMoneyInfo)); }
// clang-format on

CriteriaDialog *clsReport::makeDialog(ReportKey report)
{
    // A key with no maker gives null. The maker itself may also give null, and then nothing is
    // bound.
    const DialogMaker make = dialogMaker(report);
    if (!make)
        return nullptr;
    CriteriaDialog *dialog = make(d->context);
    // Builds a headless report of the same name only to read its control declarations, which the
    // dialog's controls are bound to.
    if (dialog)
        dialog->bindControls(makeHeadlessReport(reportDescriptor(report).name)->declarations());
    return dialog;
}

CriteriaDialog *clsReport::ensureDialog(ReportKey report)
{
    // operator[] inserts an empty QPointer for a new key, so the map gains an entry even when
    // makeDialog fails.
    QPointer<CriteriaDialog> &dialog = d->dialogs[report];
    if (!dialog || dialog->isUnloaded())
        dialog = makeDialog(report); // an unloaded dialog deletes itself; a new one takes its place
    return dialog;
}

bool clsReport::open(ReportKey report)
{
    if (report == ReportKey::TimeStock)
        d->session->embeddedCallMode = 0; // a call of its own, even after timeStock2
    return show(report);
}

// Returns false in every case: when the dialog could not be made, when it was already up, and
// after a modal run.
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
    // Blocks until the dialog closes.
    dialog->exec();
    return false;
}

// Drill-down from a row of a summary grid. DrillDown::target runs on a session connection and
// decides which report, and which key criteria, the row leads to. A failure is reported, and a
// null target means the row has no detail.
void clsReport::openRowDetail(ReportKey summary, const FlexGrid &grid, int row, const Criteria &filledWith)
{
    const auto target = withConnection(
        d->session->db, [&](Connection &c) { return DrillDown::target(c, summary, grid, row, filledWith); });
    if (!target) {
        d->context.report(target.error(), MessageIcon::Critical);
        return;
    }
    if (!target.value())
        return;
    const ReportKey report = target.value()->report;
    // The criteria a fresh dialog starts with, whatever the open one shows now.
    Criteria criteria;
    // If that report's dialog is already loaded, a throwaway dialog is made only to read its
    // starting criteria, so the detail does not inherit whatever the user left in the open one.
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
    // When no throwaway was made, or it gave no criteria, ensureDialog has just built a fresh
    // dialog, so its own criteria serve as the start.
    if (criteria.isEmpty())
        criteria = dialog->criteria();
    // The row's key values override the starting values, control by control.
    for (const auto &[control, value] : target.value()->keys.entries())
        criteria.set(control, value);
    if (const auto error = dialog->setCriteria(criteria)) {
        d->context.messenger.message(*error, MessageIcon::Critical, d->context.title());
        return;
    }
    // Runs the report through the dialog's own OK handler, as if the user had clicked it.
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

bool clsReport::openReport(const QString &name)
{
    const ReportDescriptor *report = findReport(name);
    if (!report) {
        d->context.messenger.message(QStringLiteral("没有名为“%1”的报表。").arg(name),
                                     MessageIcon::Exclamation, d->context.title());
        return false;
    }
    // Goes through open, so a TimeStock name also resets embeddedCallMode to 0.
    return open(report->key);
}

// Runs the time-stock report with the caller's condition text in a modal window. embeddedCallMode
// stays 2 until open resets it for TimeStock. The cast relies on the TimeStock dialog being a
// TimeStockFind.
bool clsReport::timeStock2(QString &strSql, qint16 &IntType)
{
    Q_UNUSED(IntType); // the batch switch comes from the dialog's tick, as for every stock run
    d->session->embeddedCallMode = 2;
    auto *dialog = static_cast<TimeStockFind *>(ensureDialog(ReportKey::TimeStock));
    if (!dialog)
        return false;
    // A window of its own: whatever else is open keeps its rows and criteria.
    QPointer<TimeStockResult> window = new TimeStockResult(d->context, true);
    window->setFilterDialog(dialog);
    // The window is shown only when fillWindow succeeds; its criteria line shows the condition
    // text, trimmed, after a label.
    if (dialog->fillWindow(window, strSql)) {
        window->setCriteriaLine(QStringLiteral("条件：") + strSql.trimmed());
        window->showModal();
    }
    delete window.data(); // closing deletes it later; hiding it or a failed fill leaves it
    // Returns false whether or not anything was shown.
    return false;
}

} // namespace tallow
