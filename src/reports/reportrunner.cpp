// The headless API of <tallowreport/headless.h>: the runner's run, for a host's own code.
#include <tallowreport/headless.h>

#include "reports/headlessreport.h"
#include "reports/reportregistry.h"
#include "reports/reportstream.h"
#include "service/session.h"
#include "session/bookfiles.h"
#include "session/filewrite.h"

namespace tallow {

// Holds the settings loaded by create. The setters below change this copy, and each later run
// builds a new Session from it.
struct ReportRunner::Private
{
    SessionSettings settings;
};

ReportRunner::ReportRunner(std::unique_ptr<Private> own)
    : d(std::move(own))
{}

ReportRunner::~ReportRunner() = default;

// Returns null if the settings cannot be loaded, and puts the loader's message into error when
// error is given.
std::unique_ptr<ReportRunner> ReportRunner::create(const SettingsStore &settings, QString *error)
{
    auto loaded = SessionSettings::load(settings);
    if (!loaded) {
        if (error)
            *error = loaded.error();
        return nullptr;
    }
    return std::unique_ptr<ReportRunner>(new ReportRunner(std::make_unique<Private>(Private{*loaded})));
}

QStringList ReportRunner::reportNames()
{
    return headlessReportNames();
}

// Returns an empty list both for an unknown report name and for a report that declares no
// controls.
QStringList ReportRunner::controlNames(const QString &report)
{
    QStringList names;
    if (const auto headless = makeHeadlessReport(report))
        for (const ControlDecl &control : headless->declarations())
            names << control.name;
    return names;
}

// This affects only runs started afterwards, since prepare builds each run's Session from the
// current settings.
void ReportRunner::setConnectionString(const QString &connectionString)
{
    d->settings.DBConnectionString = connectionString;
}

void ReportRunner::setUserId(const QString &userId)
{
    d->settings.gLoginUserId = userId;
}

namespace {

// Keeps what the window shows of each row below the headings, visible columns only.
class TableRows : public GridRowSink
{
public:
    explicit TableRows(ReportTable &table)
        : m_table(table)
    {}
    bool takeRow(const FlexGrid &grid, int row) override
    {
        // Heading rows merge column by column into one heading per visible column. The first
        // heading row adds an entry, and each later row appends its text after a slash unless that
        // text is empty or already one of the parts. For example, rows "Qty" then "Min" give
        // "Qty/Min", while "Qty" under "Qty" stays "Qty".
        if (row < grid.fixedRows()) {
            for (int c = 0, visible = 0; c < grid.cols(); ++c) {
                if (grid.colHidden(c))
                    continue;
                const QString text = grid.text(row, c);
                if (visible == m_table.headings.size())
                    m_table.headings << text;
                else if (!text.isEmpty() && !m_table.headings[visible].split(u'/').contains(text))
                    m_table.headings[visible] +=
                        (m_table.headings[visible].isEmpty() ? QString() : QStringLiteral("/")) + text;
                ++visible;
            }
            return true;
        }
        ReportRow out;
        // The checks run in order, so a row with several flags takes the first match (Subtotal
        // before Percent before Total); an unflagged row is plain data.
        out.kind = grid.isSubtotalRow(row)  ? ReportRow::Kind::Subtotal
                   : grid.isPercentRow(row) ? ReportRow::Kind::Percent
                   : grid.isSummaryRow(row) ? ReportRow::Kind::Total
                                            : ReportRow::Kind::Row;
        // Hidden columns are skipped here as in the headings, so each row's cells line up with the
        // merged headings.
        for (int c = 0; c < grid.cols(); ++c)
            if (!grid.colHidden(c))
                out.cells << grid.shownText(row, c);
        m_table.rows << std::move(out);
        return true;
    }

private:
    ReportTable &m_table;
};

struct Prepared
{
    std::unique_ptr<HeadlessReport> report;
    std::unique_ptr<Session> session;
};

// Makes the named headless report and applies each criterion through its set. The first refusal
// stops the run and puts its reason into error. An unknown name gets a message listing the
// available names, joined by 、.
std::optional<Prepared> prepare(const SessionSettings &settings, const QString &name,
                                const ReportCriteria &criteria, QString *error)
{
    auto report = makeHeadlessReport(name);
    if (!report) {
        if (error)
            *error =
                QStringLiteral("没有报表“%1”。可用的报表：%2").arg(name, headlessReportNames().join(u'、'));
        return std::nullopt;
    }
    for (const auto &[control, value] : criteria) {
        if (auto why = report->set(control, value)) {
            if (error)
                *error = *why;
            return std::nullopt;
        }
    }
    return Prepared{std::move(report), std::make_unique<Session>(settings)};
}

// Text and Xlsx both map to Text; write refuses Xlsx before reaching here.
GridFormat gridFormat(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Tsv:
        return GridFormat::Tsv;
    case ReportFormat::Csv:
        return GridFormat::Csv;
    case ReportFormat::Json:
        return GridFormat::Json;
    case ReportFormat::Jsonl:
        return GridFormat::Jsonl;
    case ReportFormat::Text:
    case ReportFormat::Xlsx:
        break;
    }
    return GridFormat::Text;
}

} // namespace

// Collects the whole table in memory through TableRows: the registry title for the report's name,
// its criteria line, the merged headings and the rows. table is assigned only on success and may
// be null, so a failed run leaves the caller's table untouched.
bool ReportRunner::run(const QString &report, const ReportCriteria &criteria, ReportTable *table,
                       QString *error)
{
    auto prepared = prepare(d->settings, report, criteria, error);
    if (!prepared)
        return false;
    ReportTable filled;
    filled.title = findReport(prepared->report->name())->title;
    filled.criteriaLine = prepared->report->criteriaLine();
    TableRows rows(filled);
    FlexGrid grid;
    grid.setRowSink(&rows);
    if (DbStatus st = prepared->report->run(*prepared->session, grid); !st) {
        if (error)
            *error = reportRunError(st);
        return false;
    }
    // This hands the rows the grid still holds to TableRows, so the last rows reach the table.
    grid.finishRows();
    if (table)
        *table = std::move(filled);
    return true;
}

bool ReportRunner::write(const QString &report, const ReportCriteria &criteria, ReportFormat format,
                         QIODevice &device, QString *error)
{
    // A workbook needs a path, so only writeFile can make one; the other formats stream to the
    // device.
    if (format == ReportFormat::Xlsx) {
        if (error)
            *error = QStringLiteral("工作簿只能写到文件（writeFile）。");
        return false;
    }
    auto prepared = prepare(d->settings, report, criteria, error);
    if (!prepared)
        return false;
    // One connection scope spans the whole stream and is opened before any output, so a connection
    // failure writes nothing to the device.
    ConnectionScope wholeRun(prepared->session->db);
    if (!wholeRun.ok()) {
        if (error)
            *error = wholeRun.status().error().description();
        return false;
    }
    const RecordsHeader header{prepared->report->name(), findReport(prepared->report->name())->title,
                               criteria};
    StreamedRun streamed;
    if (streamReport(*prepared->report, *prepared->session, gridFormat(format), device, header, streamed))
        return true;
    // The report's own failure comes first; only when StreamedRun names none is the device's error
    // string used.
    if (error)
        *error = streamed.failure(*prepared->report)
                     .value_or(QStringLiteral("无法写出报表：%1").arg(device.errorString()));
    return false;
}

bool ReportRunner::writeFile(const QString &report, const ReportCriteria &criteria, ReportFormat format,
                             const QString &path, QString *error)
{
    // Never over the book being read, nor a file SQLite keeps beside it.
    if (auto why = outputOverBook(d->settings.DBConnectionString, path)) {
        if (error)
            *error = *why;
        return false;
    }
    if (format == ReportFormat::Xlsx) {
        auto prepared = prepare(d->settings, report, criteria, error);
        if (!prepared)
            return false;
        // The workbook path needs no device: writeReportWorkbook makes the file itself, whole or
        // not at all.
        const auto failed =
            writeReportWorkbook(*prepared->report, *prepared->session, path, XlsxCells::Texts);
        if (failed && error)
            *error = *failed;
        return !failed;
    }
    QString runFailure;
    const DbStatus written = writeWholeFile(
        path, [&](QIODevice &device) { return write(report, criteria, format, device, &runFailure); });
    if (written)
        return true;
    // runFailure holds write's own message when the run failed. When it is empty, the failure came
    // from writing the file, and that status is reported instead.
    if (error)
        *error = runFailure.isEmpty() ? written.error().description() : runFailure;
    return false;
}

} // namespace tallow
