// Whole reports from the runner on the generated demo database, held to
// stored outputs. After a change that is meant to alter them, run the test
// with TALLOW_UPDATE_GOLDEN=1 to rewrite the files, and read the diff.
#include "fixturedb.h"
#include "reports/reportregistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_Golden : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_target; // --database FILE, or --connection CS on the server

    QString run(const QStringList &args)
    {
        QProcess p;
        p.start(qEnvironmentVariable("TALLOW_CLI"), args);
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return QStringLiteral("<failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Every entry of the runner once, on narrow criteria: the report and its settings.
    static QList<std::pair<QString, QStringList>> narrowRuns()
    {
        return {
            {"customerSaleDetail",
             {"DTPicker1=2026-11-01", "DTPicker2=2026-11-30", "txt(2)=01.01.001", "txt(3)=01.01.002",
              "Check1=1"}},
            {"customerSaleSum",
             {"DTPicker1=2026-10-01", "DTPicker2=2026-12-31", "txt(2)=01.01.001", "txt(3)=01.01.003"}},
            {"timeStock", {"fps1(1,2)=物料代码", "fps1(1,5)=包含", "fps1(1,7)=01.01.00"}},
            {"timeStock2", {"--condition  and ( fItemNumber like '%02.01.00%' )", "Option4=1"}},
            {"inOutSum", {"DTPicker1=2026-11-30", "Te(0)=01.01.001", "Te(1)=01.01.005", "Check1=1"}},
            {"inOutDaily", {"DTPicker1=2026-11-30", "Te(0)=01.01.001", "Te(1)=01.01.003"}},
            {"stockNotice", {"txt(0)=01.01.001", "txt(1)=01.02.999"}},
            {"goodsInOutDetail",
             {"dtp1(0)=2026-11-01", "dtp1(1)=2026-11-30", "txt(0)=01.01.001", "txt(1)=01.01.002"}},
            {"goodsInOutSum",
             {"txt(0)=2026", "txt(1)=11", "txt(2)=2026", "txt(3)=11", "txt1(0)=01.01.001",
              "txt1(1)=01.01.004"}},
            {"goodsBillSum",
             {"txt(0)=2026", "txt(1)=11", "txt(2)=2026", "txt(3)=11", "txt1(0)=01.01.001",
              "txt1(1)=01.01.004"}},
            {"goodsSaleGets", {"Option2=1", "dtp(0)=2026-11-01", "dtp(1)=2026-11-30"}},
            {"custMoneyInfo", {"DTPicker1=2026-11-30", "Te(0)=01.01.001", "Te(1)=01.01.010"}},
            {"suppMoneyInfo", {"DTPicker1=2026-11-30"}},
            {"moneyAge", {"DTPicker1=2026-11-30", "Te(0)=01.01.001", "Te(1)=01.01.010"}},
            {"suppMoneyAge", {"DTPicker1=2026-11-30"}},
        };
    }
    static QStringList argsOf(const QString &name, const QStringList &sets)
    {
        QStringList args{name};
        for (const QString &set : sets)
            args << (set.startsWith("--") ? set.section(u' ', 0, 0) : QStringLiteral("--set"))
                 << (set.startsWith("--") ? set.section(u' ', 1) : set);
        return args;
    }

private Q_SLOTS:
    // The same demo book on either backend; the server's outputs are held to the same files.
    void initTestCase()
    {
        TALLOW_REQUIRE_BACKEND();
        if (tallow::test::FixtureDb::serverWanted()) {
            QString error;
            const QString cs = tallow::test::FixtureDb::emptyServerDatabase(&error);
            QVERIFY2(!cs.isEmpty(), qPrintable(error));
            m_target = QStringList{"--connection", cs};
        } else {
            m_target = QStringList{"--database", m_dir.filePath("demo.db")};
        }
        // demo create takes the target as every other command does.
        const QString made =
            run(QStringList{"demo", "create"} + m_target + QStringList{"--until", "2026-12-12", "--quiet"});
        QVERIFY2(!made.startsWith("<failed"), qPrintable(made));
    }

    void report_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("sales detail of November")
            << "customerSaleDetail.tsv"
            << QStringList{"customerSaleDetail", "--set", "DTPicker1=2026-11-01", "--set",
                           "DTPicker2=2026-11-30"};
        QTest::newRow("sales summary of the last quarter, reconciled")
            << "customerSaleSum.tsv"
            << QStringList{"customerSaleSum",      "--set", "DTPicker1=2026-10-01", "--set",
                           "DTPicker2=2026-12-31", "--set", "PC(0)=已钩稽"};
        QTest::newRow("stock per batch by warehouse")
            << "timeStock.tsv" << QStringList{"timeStock", "--set", "chkBatch=1", "--set", "Option4=1"};

        // Every entry of the runner once, as JSON (texts, formats, hidden columns, colours), on narrow
        // criteria.
        for (const auto &[name, sets] : narrowRuns())
            QTest::newRow(qPrintable(name + QStringLiteral(" json"))) << name + QStringLiteral(".json")
                                                                      << (argsOf(name, sets) << "--format"
                                                                                             << "json");
    }
    // The workbook with values and the records of every report, read back by a real reader: numbers hold
    // the stored values and show the window's texts, codes stay text, totals are the sums of their rows.
    void workbookValuesAndRecords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("args");
        for (const auto &[name, sets] : narrowRuns())
            QTest::newRow(qPrintable(name)) << name << argsOf(name, sets);
    }
    void workbookValuesAndRecords()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, args);
        QProcess probe;
        probe.start(QStringLiteral("/usr/bin/python3"), {"-c", "import openpyxl"});
        if (!probe.waitForFinished() || probe.exitCode() != 0) {
            // CI installs it with setup.sh: there a missing reader is a fault, never a silent skip.
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("python3-openpyxl is not installed, though scripts/setup.sh installs it.");
            QSKIP("python3-openpyxl is not installed (scripts/setup.sh installs it).");
        }
        const QString grid = m_dir.filePath(name + ".json"), book = m_dir.filePath(name + ".xlsx"),
                      records = m_dir.filePath(name + ".jsonl");
        for (const QStringList &format : {QStringList{"--format", "json", "--output", grid},
                                          QStringList{"--format", "xlsx", "--xlsx-values", "--output", book},
                                          QStringList{"--format", "jsonl", "--output", records}}) {
            const QString out = run(QStringList{"run"} + args + m_target + format);
            QVERIFY2(!out.startsWith("<failed"), qPrintable(out));
        }
        QProcess check;
        check.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(TALLOW_GOLDEN_DIR "/../check_exports.py"), grid, book, records, name});
        QVERIFY(check.waitForFinished(60000));
        QVERIFY2(check.exitCode() == 0,
                 qPrintable(QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError())));
    }

    // Every report of the registry has its whole output held here.
    void everyReportIsHeld()
    {
        QStringList held;
        for (const QString &file : QDir(QStringLiteral(TALLOW_GOLDEN_DIR)).entryList({"*.json"}))
            held << file.chopped(5);
        for (const tallow::ReportDescriptor &d : tallow::reportRegistry())
            QVERIFY2(held.contains(d.name), qPrintable(d.name + QStringLiteral(" has no golden output")));
    }

    void report()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, args);
        if (tallow::test::FixtureDb::serverWanted() && file == QLatin1String("timeStock.tsv"))
            QSKIP("Batches of one item in one place have no order between them in the window's order "
                  "clause; the server lists them otherwise. The JSON row of the same report is held.");
        const QStringList format = args.contains("--format") ? QStringList() : QStringList{"--format", "tsv"};
        const QString actual = run(QStringList{"run"} + args + m_target + format);
        const QString path = QStringLiteral(TALLOW_GOLDEN_DIR "/") + file;
        if (qEnvironmentVariableIsSet("TALLOW_UPDATE_GOLDEN")) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(actual.toUtf8());
            return;
        }
        QFile in(path);
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList expected = QString::fromUtf8(in.readAll()).split(u'\n');
        const QStringList lines = actual.split(u'\n');
        for (int i = 0; i < std::min(lines.size(), expected.size()); ++i)
            QCOMPARE(lines[i], expected[i]);
        QCOMPARE(lines.size(), expected.size());
    }
};

QTEST_GUILESS_MAIN(tst_Golden)
#include "tst_golden.moc"
