#include "session/connectionstring.h"
#include "verifyok.h"

#include <QTest>

using namespace tallow;

class tst_ConnectionString : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valid()
    {
        auto cs = ConnectionString::parse(QStringLiteral(
            "driver=PostgreSQL; Server=localhost;Port=5432;Database=tallow;User ID=tallow;Password=a=b;"));
        TALLOW_VERIFY_OK(cs);
        QCOMPARE(cs->backend(), Backend::PostgreSql);
        QCOMPARE(cs->value(QStringLiteral("USER ID")), QStringLiteral("tallow"));
        QCOMPARE(cs->value(QStringLiteral("password")), QStringLiteral("a=b"));
        QCOMPARE(cs->value(QStringLiteral("missing")), QString());

        auto sqlite = ConnectionString::parse(QStringLiteral("Driver=SQLite;Database=/tmp/演示.db"));
        TALLOW_VERIFY_OK(sqlite);
        QCOMPARE(sqlite->backend(), Backend::Sqlite);
        QCOMPARE(sqlite->value(QStringLiteral("Database")), QStringLiteral("/tmp/演示.db"));
    }

    void invalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("empty") << ""
                               << "为空";
        QTest::newRow("blank") << "   "
                               << "为空";
        QTest::newRow("no pairs") << "demo.db"
                                  << "demo.db";
        QTest::newRow("no driver") << "Database=/tmp/x.db"
                                   << "Driver";
        QTest::newRow("unknown driver") << "Driver=Oracle;Database=x"
                                        << "Oracle";
        QTest::newRow("no database") << "Driver=SQLite"
                                     << "Database";
    }
    void invalid()
    {
        QFETCH(QString, text);
        QFETCH(QString, named);
        const auto cs = ConnectionString::parse(text);
        QVERIFY(!cs);
        QVERIFY2(cs.error().contains(named), qPrintable(cs.error()));
    }
};

QTEST_GUILESS_MAIN(tst_ConnectionString)
#include "tst_connectionstring.moc"
