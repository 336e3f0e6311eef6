// The headless API a host's code runs reports through: rows with their kinds, the runner's bytes,
// clear refusals, and never a file over the book being read.
#include "fixturedb.h"
#include "memorysettingsstore.h"

#include <tallowreport/headless.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

// Runs reports through the public headless API against a fixture book, with no settings but the
// connection string.
class tst_ReportRunner : public QObject
{
    Q_OBJECT

    static std::unique_ptr<ReportRunner> runnerOn(const FixtureDb &db)
    {
        // An empty store: the runner starts from no stored values.
        MemorySettingsStore settings;
        QString error;
        // create gives null on failure and writes the reason to error, which this helper drops;
        // callers see only the null.
        auto runner = ReportRunner::create(settings, &error);
        if (runner)
            runner->setConnectionString(db.connectionString());
        return runner;
    }

private Q_SLOTS:
    // The aging's rows: customers, one total, and the percentage row of its own kind.
    void rowsCarryTheirKinds()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const auto runner = runnerOn(db);
        QVERIFY(runner);
        ReportTable table;
        QString error;
        // The runner's error text is shown if the run fails.
        QVERIFY2(runner->run("moneyAge", {{"DTPicker1", "2026-11-30"}}, &table, &error), qPrintable(error));
        QCOMPARE(table.title, QStringLiteral("应收款账龄分析表"));
        QVERIFY(!table.rows.isEmpty());
        QList<ReportRow::Kind> kinds;
        for (const ReportRow &row : table.rows) {
            kinds << row.kind;
            // Every row, whatever its kind, has one cell per heading.
            QCOMPARE(row.cells.size(), table.headings.size());
        }
        // Exactly one total row, and the percentage row comes last, after it.
        QCOMPARE(kinds.count(ReportRow::Kind::Total), 1);
        QCOMPARE(kinds.last(), ReportRow::Kind::Percent);
    }

    // Refusals name what is wrong and run nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named");
        // The last column is the text the error must contain. "stock" is not a report the runner
        // knows.
        QTest::newRow("unknown report") << "stock"
                                        << "DTPicker1"
                                        << "2026-11-30"
                                        << "stock";
        QTest::newRow("unknown control") << "inOutSum"
                                         << "DTPicker9"
                                         << "2026-11-30"
                                         << "DTPicker9";
        // February 30 is no day, so the date control is named.
        QTest::newRow("no such day") << "inOutSum"
                                     << "DTPicker1"
                                     << "2026-02-30"
                                     << "DTPicker1";
    }
    void refusals()
    {
        QFETCH(QString, report);
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, named);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const auto runner = runnerOn(db);
        ReportTable table;
        QString error;
        // The run must report failure; the table is not inspected.
        QVERIFY(!runner->run(report, {{control, value}}, &table, &error));
        QVERIFY2(error.contains(named), qPrintable(error));
    }

    // A file written through the API is the runner's, byte for byte; the book itself is never the file.
    void filesAsTheRunnerWritesThem()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const auto runner = runnerOn(db);
        const ReportCriteria criteria{{"DTPicker1", "2026-11-30"}, {"Check1", "1"}};
        // The CSV is written beside the book's file.
        const QString csv = db.path() + ".csv";
        QString error;
        QVERIFY2(runner->writeFile("inOutSum", criteria, ReportFormat::Csv, csv, &error), qPrintable(error));
        QProcess cli;
        // The command line tool comes from TALLOW_CLI and gets the same criteria as --set pairs.
        // If the variable is unset, start fails and waitForFinished returns false.
        cli.start(qEnvironmentVariable("TALLOW_CLI"),
                  {"run", "inOutSum", "--database", db.path(), "--set", "DTPicker1=2026-11-30", "--set",
                   "Check1=1", "--format", "csv"});
        QVERIFY(cli.waitForFinished(60000));
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Byte for byte: the API's file must equal what the tool prints.
        QCOMPARE(written.readAll(), cli.readAllStandardOutput());

        for (const ReportFormat format : {ReportFormat::Csv, ReportFormat::Xlsx}) {
            // A path of the book's name plus "-wal" is refused for both formats, with a message
            // naming the book being read.
            QVERIFY(!runner->writeFile("inOutSum", criteria, format, db.path() + "-wal", &error));
            QVERIFY2(error.contains(QStringLiteral("正在读的账套")), qPrintable(error));
        }
        // The book still holds its 2 warehouse rows after the refused writes.
        QCOMPARE(db.scalar("select count(*) from tblStock"), QStringLiteral("2"));
    }
};

// QCoreApplication only: no windows are needed.
QTEST_GUILESS_MAIN(tst_ReportRunner)
#include "tst_reportrunner.moc"
