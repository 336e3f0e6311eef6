// Every file the component writes, on a full disk: the write fails with a
// message, the file that was there stays whole, and no temporary file is left.
// Root only (a small tmpfs is mounted); elsewhere the test skips, saying so.
#include "fixturedb.h"
#include "session/inifile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_FullDisk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_disk;

    static void fill(const QString &folder)
    {
        QFile filler(folder + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_disk = m_dir.filePath("disk");
        QVERIFY(QDir().mkpath(m_disk));
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", m_disk}) != 0)
            QSKIP("Cannot mount a small tmpfs here (root is needed): the full disk is not tried.");
    }
    void cleanupTestCase()
    {
        if (!m_disk.isEmpty())
            QProcess::execute("umount", {m_disk});
    }
    void init()
    {
        for (const QString &name : QDir(m_disk).entryList(QDir::Files))
            QFile::remove(m_disk + "/" + name);
    }

    void writesFailWhole_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format"); // empty: the INI writer
        QTest::newRow("SetupInfo.ini, small write") << "SetupInfo.ini" << QString();
        QTest::newRow("SetupInfo.ini, large write") << "SetupInfo.ini" << QStringLiteral("large");
        QTest::newRow("runner text") << "report.txt"
                                     << "text";
        QTest::newRow("runner tsv") << "report.tsv"
                                    << "tsv";
        QTest::newRow("runner json") << "report.json"
                                     << "json";
        QTest::newRow("runner csv") << "report.csv"
                                    << "csv";
        QTest::newRow("Excel export") << "report.xlsx"
                                      << "xlsx";
        QTest::newRow("PDF") << "report.pdf"
                             << "pdf";
    }
    void writesFailWhole()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        const QString path = m_disk + "/" + file;
        const bool ini = format.isEmpty() || format == QLatin1String("large");
        const QByteArray old = ini ? "[TimeStock]\nfbatchno=0\n" : "old report";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        fill(m_disk);
        if (ini) {
            // A short value stays in the write buffer until the end: the failure shows only then.
            const QString value = format.isEmpty() ? QStringLiteral("1") : QString(20000, u'字');
            QVERIFY(!IniFile(path).write("TimeStock", "note", value));
        } else {
            FixtureDb db(QStringLiteral("sample")); // outside the full disk
            QVERIFY(db.ok());
            QProcess p;
            p.start(qEnvironmentVariable("TALLOW_CLI"),
                    {"run", "customerSaleDetail", "--set", "DTPicker1=2026-11-01", "--set",
                     "DTPicker2=2026-12-31", "--database", db.path(), "--format", format, "--output", path});
            QVERIFY(p.waitForFinished(60000));
            QVERIFY(p.exitCode() != 0);
            const QString err = QString::fromUtf8(p.readAllStandardError());
            QVERIFY2(err.contains(QStringLiteral("无法")) && !err.contains("[ERROR]") &&
                         !err.contains("Unknown error"),
                     qPrintable(err));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        QCOMPARE(QDir(m_disk).entryList(QDir::Files), (QStringList{"filler", file}));
    }

    // libxlsxwriter keeps a worksheet's rows in the temporary folder and does not notice when a
    // write there fails: a workbook cut short is refused, and nothing takes the output's name.
    void workbookWithAFullTemporaryFolder_data()
    {
        QTest::addColumn<QString>("cells");
        QTest::newRow("texts") << QString();
        QTest::newRow("values") << QStringLiteral("--xlsx-values");
    }
    void workbookWithAFullTemporaryFolder()
    {
        QFETCH(QString, cells);
        const QString book = m_dir.filePath("demo.db"), output = m_dir.filePath("out.xlsx");
        const QString cli = qEnvironmentVariable("TALLOW_CLI");
        if (!QFile::exists(book))
            QCOMPARE(QProcess::execute(cli, {"demo", "create", book, "--until", "2026-01-31", "--quiet"}), 0);
        QStringList args{"run",        "goodsInOutDetail",
                         "--set",      "dtp1(0)=2026-01-01",
                         "--set",      "dtp1(1)=2026-01-31",
                         "--database", book,
                         "--format",   "xlsx",
                         "--output",   output};
        if (!cells.isEmpty())
            args << cells;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", m_disk); // 256 KiB, less than the month's worksheet
        p.setProcessEnvironment(env);
        p.start(cli, args);
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(err.contains(QStringLiteral("工作簿不完整")) && err.contains(m_disk), qPrintable(err));
        QVERIFY(!QFile::exists(output));
        // The same run with room writes the whole workbook.
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p.start(cli, args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QFileInfo(output).size() > 256 * 1024 / 4);
        QFile::remove(output);
    }
};

QTEST_GUILESS_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
