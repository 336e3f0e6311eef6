// The command-line runner as a developer uses it: TSV out, errors on stderr with a non-zero exit.
#include "fixturedb.h"

#include <QProcess>
#include <QTest>

using namespace tallow::test;

class tst_Cli : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode;
        QString out, err;
    };
    Run run(const QStringList &args)
    {
        QProcess p;
        p.start(qEnvironmentVariable("TALLOW_CLI"), args);
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

private Q_SLOTS:
    void queryPrintsTsv()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const Run r = run({"query", "--database", db.path(), "select fnumber, fname from tblStock order by fnumber"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("fnumber\tfname\n01\t原料仓\n02\t成品仓\n"));
    }

    void callTakesNamedParameters()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        const Run r = run({"call", "--connection", db.connectionString(), "sp_GS_MoneyReportA1", "fdate=2026-11-30"});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("fcustid\tfCustIdName\tfamount1\tfamount2\tfamount3\tfamount4\n1\t供应商甲\t500\t200\t100\t600\n"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("bad SQL") << QStringList{"query", "select fnope from tblStock"} << "fnope";
        QTest::newRow("unknown procedure") << QStringList{"call", "sp_nothing"} << "sp_nothing";
        QTest::newRow("unknown parameter") << QStringList{"call", "sp_GS_MoneyAge", "fwhat=1"} << "fwhat";
        QTest::newRow("overlong condition") << QStringList{"call", "sp_GS_MoneyAge", "fdate=2026-11-30", "strSql=" + QString(301, 'x')} << "301";
        QTest::newRow("missing database") << QStringList{"query", "--database", "/nonexistent/x.db", "select 1"}
                                          << "/nonexistent/x.db";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "frobnicate";
    }
    void failures()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        if (!args.contains("--database"))
            args.insert(1, "--database"), args.insert(2, db.path());
        if (args.first() == "frobnicate")
            args = QStringList{"frobnicate"};
        const Run r = run(args);
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.err.contains(named), qPrintable(r.err));
        QCOMPARE(r.out, QString());
    }
};

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
