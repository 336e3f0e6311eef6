#include "session/dbresult.h"
#include "verifyok.h"

#include <QTest>

using namespace tallow;

class tst_Result : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A value and an error of the same type are told apart by failure().
    void sameTypeForValueAndError()
    {
        const Result<QString> good(QStringLiteral("值"));
        TALLOW_VERIFY_OK(good);
        QCOMPARE(*good, QStringLiteral("值"));
        const Result<QString> bad = failure(QStringLiteral("原因"));
        QVERIFY(!bad);
        QCOMPARE(bad.error(), QStringLiteral("原因"));
        QVERIFY(!bad.status());
        QCOMPARE(tallow::test::failureText(bad), QStringLiteral("原因"));
    }

    void databaseFailureNamesTheStatement()
    {
        const DbResult<int> bad = DbError{QStringLiteral("no such table: t"), QStringLiteral("select * from t")};
        QCOMPARE(tallow::test::failureText(bad), QStringLiteral("no such table: t\n  in: select * from t"));
        QCOMPARE(tallow::test::failureText(DbResult<int>(3)), QString());
    }

#ifdef QT_NO_DEBUG
    // Reading what a result does not hold is a fault in the program: it is
    // logged, and a release build goes on with an empty value instead of
    // reading unset memory. (A debug build stops at the assertion.)
    void misuseIsLoggedAndSoft()
    {
        const DbResult<QString> bad = DbError{QStringLiteral("gone"), QString()};
        QTest::ignoreMessage(QtCriticalMsg, "TallowReport: the program read the value of a failed result");
        QCOMPARE(bad.value(), QString());
        QVERIFY(!bad); // still failed, with its error
        QCOMPARE(bad.error().driverText, QStringLiteral("gone"));

        const DbStatus good;
        QTest::ignoreMessage(QtCriticalMsg, "TallowReport: the program read the error of a successful status");
        QCOMPARE(good.error().driverText, QString());
    }
#endif
};

QTEST_GUILESS_MAIN(tst_Result)
#include "tst_result.moc"
