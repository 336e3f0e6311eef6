// Whole reports from the runner on the generated demo database, held to
// stored outputs. After a change that is meant to alter them, run the test
// with TALLOW_UPDATE_GOLDEN=1 to rewrite the files, and read the diff.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class tst_Golden : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_db;

    QString run(const QStringList &args)
    {
        QProcess p;
        p.start(qEnvironmentVariable("TALLOW_CLI"), args);
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return QStringLiteral("<failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_db = m_dir.filePath("demo.db");
        const QString made = run({"demo", "create", m_db, "--until", "2026-12-12", "--quiet"});
        QVERIFY2(!made.startsWith("<failed"), qPrintable(made));
    }

    void report_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("sales detail of November") << "customerSaleDetail.tsv"
                                                  << QStringList{"customerSaleDetail", "--set", "DTPicker1=2026-11-01", "--set",
                                                                 "DTPicker2=2026-11-30"};
        QTest::newRow("sales summary of the last quarter, reconciled")
            << "customerSaleSum.tsv"
            << QStringList{"customerSaleSum", "--set", "DTPicker1=2026-10-01", "--set", "DTPicker2=2026-12-31", "--set",
                           "PC(0)=已钩稽"};
        QTest::newRow("stock per batch by warehouse")
            << "timeStock.tsv" << QStringList{"timeStock", "--set", "chkBatch=1", "--set", "Option4=1"};
    }
    void report()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, args);
        const QString actual = run(QStringList{"run"} + args + QStringList{"--database", m_db, "--format", "tsv"});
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
