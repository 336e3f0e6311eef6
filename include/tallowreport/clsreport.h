// clsReport: the one class a host creates. Creating it loads the session
// settings from the host's settings store; each report method opens that
// report's criteria dialog modally and returns when the dialog is hidden or
// unloaded, while the result window it opened stays up. Every method returns
// false, as the host does not read a meaning into the result.
//
// The component leaves the host's process alone: it changes neither the
// application's default locale nor its translators. Its own windows are
// Chinese; a host that wants Qt's own texts (OK/Cancel, file dialogs,
// calendars) in Chinese too calls installChineseTexts() itself.
#pragma once

#include "global.h"
#include "settingsstore.h"

#include <QObject>
#include <QString>

#include <memory>

namespace tallow {

class CriteriaDialog;
class Criteria;
class FlexGrid;
class Messenger;
class PickerFactory;
class Session;
struct ReportContext;
enum class ReportKey;
class CustomerSaleFind;
class GoodsDetailFind;
class GoodsSumFind;
class InOutSumFind;
class MoneyAgeFind;
class MoneyInfoFind;
class NoticeFind;
class SaleGetsFind;
class TimeStockFind;

// Installs Qt's Chinese texts and the Chinese locale as the application's defaults, once per
// process; later calls do nothing. The stand-in host calls it before its first widget. False when
// Qt's translation file could not be found (Qt's texts then stay English).
TALLOW_WIDGETS_EXPORT bool installChineseTexts();

// The language of the component's texts: English when the environment's TALLOW_LANGUAGE, or else the
// host's setting (系统设置 Language), starts with "en"; Chinese, the texts' own, otherwise. The first
// call, before the component's first window, installs the English translation where it is chosen;
// later calls answer what the first chose ("en" or "zh"). Settings, stored schemes and the values a
// report takes stay the same in either language.
TALLOW_WIDGETS_EXPORT QString installLanguage(const QString &setting = QString());
// The language the environment and a setting choose, without installing anything.
TALLOW_WIDGETS_EXPORT QString chosenLanguage(const QString &setting);
// Installs the English translation of a catalogue of texts (":/tallow/i18n/<catalogue>_en.qm"), as a
// host does for its own; false when there is none.
TALLOW_WIDGETS_EXPORT bool installTranslation(const QString &catalogue);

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

    // Reads the host's settings again into the running session; the open dialogs
    // and windows stay open. False (the reason in *error) when they cannot be read.
    bool reloadSettings(const SettingsStore &store, QString *error);

    // What the windows leave in the session, for the host to read after a run: the report type
    // id of the report last printed or laid out, the embedded call mode (2 once timeStock2 ran),
    // the condition set of the stock dialog, and the money reports' cut-off date and code range texts.
    qint16 reportTypeId() const;
    qint16 embeddedCallMode() const;
    qint16 conditionSetId() const;
    QString cutoffDateText() const;
    QString codeRangeText() const;
    // The settings read at creation (or the last reload): the message title, the user's id.
    QString messageTitle() const;
    QString loginUserId() const;

    // Runs stock on hand with the host's condition text and no dialog, in a
    // window of its own shown modally, with the condition as its criteria line
    // and without its preview and print buttons.
    bool timeStock2(QString &strSql, qint16 &IntType);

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
    // Any report of the registry by its name or an older one (any case), opened as its method opens
    // it; a report without a method of its own is opened this way. An unknown name is said in a
    // message.
    bool openReport(const QString &name);

public:
    // The component's own side, for its windows, the stand-in host and the tests; the
    // types are declared by the library's internal headers, which are not installed.
    Session &session();
    ReportContext &context();
    // Opens the report's dialog as its method does.
    bool open(ReportKey report);
    // The report's loaded dialog, or a new one loaded (not shown); nothing when its load failed (a
    // message said why) or the report has no dialog.
    CriteriaDialog *ensureDialog(ReportKey report);
    // The dialog of a report, while it exists.
    CriteriaDialog *dialogOf(ReportKey report) const;
    // The dialogs of the reports, while they exist.
    CustomerSaleFind *customerSaleDetailFind() const;
    CustomerSaleFind *customerSaleSumFind() const;
    TimeStockFind *frmTimeStockFind() const;
    InOutSumFind *frmInOutSumReportFind() const;
    InOutSumFind *frmInOutDailyReportFind() const;
    NoticeFind *frmNoticeFind() const;
    GoodsDetailFind *frmGoodsInOutDetailFind() const;
    GoodsSumFind *frmGoodsSumFind() const;
    SaleGetsFind *frmSaleGetsFind() const;
    MoneyInfoFind *frmCustMoneyInfoFind() const;
    MoneyAgeFind *frmMoneyAgeFind() const;
    MoneyAgeFind *frmSuppMoneyAgeFind() const;
    MoneyInfoFind *frmSuppMoneyInfoFind() const;

private:
    struct Private;
    explicit clsReport(std::unique_ptr<Private> d);
    // A new dialog of the report, loaded; nothing when its load failed (a message said why).
    CriteriaDialog *makeDialog(ReportKey report);
    // Shows a report's dialog modally, or brings it to the front when it is already up.
    bool show(ReportKey report);
    // A summary's drill-down: the detail runs with the criteria a fresh dialog of
    // it starts with and the row's keys. Its dialog, loaded if need be, is reset
    // to that value and confirms as its OK does, without being shown.
    void openRowDetail(ReportKey summary, const FlexGrid &grid, int row, const Criteria &filledWith);

    std::unique_ptr<Private> d;
};

} // namespace tallow
