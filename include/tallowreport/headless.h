// Running a report from C++ without a window: by its name (the clsReport method's,
// the runner's: "stockNotice", "inOutSum", …) with its criteria given as the
// dialog's controls hold them, named as with the runner's --set
// ("DTPicker1" = "2026-12-01", "Te(0)" = "01"). The same condition text, fill and
// cells as the window and `tallow-report run`.
//
//     tallow::IniSettingsStore store;           // the host's settings: decimals, the user
//     QString error;
//     auto runner = tallow::ReportRunner::create(store, &error);
//     runner->setConnectionString(QStringLiteral("Driver=SQLite;Database=/srv/books/demo.db"));
//     tallow::ReportTable table;
//     if (!runner->run(QStringLiteral("stockNotice"), {{QStringLiteral("DTPicker1"),
//     QStringLiteral("2026-12-01")}},
//                      &table, &error))
//         qWarning() << error;
//
// run() keeps every row in memory; write() sends them to a device as they are made, in
// constant memory whatever the number of rows. Needs a QCoreApplication; not thread-safe:
// one runner per thread.
#pragma once

#include "global.h"
#include "settingsstore.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace tallow {

// A report's criteria: control name and value pairs, set in this order. A control left out takes
// what the dialog starts with (dates today, lists 全部).
using ReportCriteria = QList<std::pair<QString, QString>>;

// One row below the headings: the texts the window shows in its visible columns.
struct ReportRow
{
    enum class Kind
    {
        Row,
        Subtotal,
        Total,
        Percent // each column's share of the total above it (the agings)
    };
    Kind kind = Kind::Row;
    QStringList cells;
};

struct ReportTable
{
    QString title;        // as printed above the rows
    QString criteriaLine; // the criteria that were set, by their captions
    QStringList headings; // of the visible columns; a column under two heading rows reads "上/下"
    QList<ReportRow> rows;
};

// The runner's formats: an aligned table, TSV of every stored cell, CSV of what is shown, the
// grid as JSON, or one JSON record per row (jsonl); xlsx goes to a file only.
enum class ReportFormat
{
    Text,
    Tsv,
    Csv,
    Json,
    Jsonl,
    Xlsx
};

class TALLOW_CORE_EXPORT ReportRunner
{
public:
    // The session settings from the host's store (decimals, the user, the connection string);
    // nothing, with the reason in *error, when a numeric setting is not a number.
    static std::unique_ptr<ReportRunner> create(const SettingsStore &settings, QString *error);
    ~ReportRunner();
    ReportRunner(const ReportRunner &) = delete;
    ReportRunner &operator=(const ReportRunner &) = delete;

    // The reports by name, in the order of the component's methods.
    static QStringList reportNames();
    // The controls a report takes, by name; empty for an unknown report.
    static QStringList controlNames(const QString &report);

    // In place of the store's: the book to read ("Driver=SQLite;Database=FILE" or
    // "Driver=PostgreSQL;Server=…;Database=…"), and the user whose item rights apply.
    void setConnectionString(const QString &connectionString);
    void setUserId(const QString &userId);

    // Runs the report; false with the reason (an unknown report or control, a bad value, the
    // database's own text) in *error.
    bool run(const QString &report, const ReportCriteria &criteria, ReportTable *table, QString *error);
    // Runs the report with each row written to the device as it is made. Not for xlsx.
    bool write(const QString &report, const ReportCriteria &criteria, ReportFormat format, QIODevice &device,
               QString *error);
    // Runs the report into a file, which appears whole or not at all; never the book being read.
    bool writeFile(const QString &report, const ReportCriteria &criteria, ReportFormat format,
                   const QString &path, QString *error);

private:
    struct Private;
    explicit ReportRunner(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace tallow
