/*
 * These tests check the SQL condition text that customerSaleCondition builds from a
 * CustomerSaleCriteria, and the caption lists that the customer sales dialogs offer. Code boxes 0
 * and 1 filter d.fnumber, 2 and 3 filter c.fnumber, and 4 and 5 filter f.fnumber. In each pair the
 * first box is a lower bound and the second an upper bound, and each also matches a code that
 * holds the value anywhere. The date range is always part of the text, and status filters follow
 * it. Expected strings are compared exactly, spaces included.
 */
#include "fixturedb.h"
#include "reports/customersales/customersalecriteria.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_CustomerSaleCriteria : public QObject
{
    Q_OBJECT

    static CustomerSaleCriteria november()
    {
        CustomerSaleCriteria c;
        c.startDate = QDate(2026, 11, 1);
        c.endDate = QDate(2026, 11, 30);
        return c;
    }

private Q_SLOTS:
    void condition_data()
    {
        // box is the index of the one code box to fill, or -1 for none; value is its text.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("hook");
        QTest::addColumn<int>("bill");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("text");
        const QString dates = " and a.fdate>='2026-11-01' and a.fdate<='2026-11-30' ";
        // Hook 10, bill 10 and method -1 are the 全部 settings, which add nothing beyond the dates.
        QTest::newRow("everything at 全部: only the dates") << -1 << "" << 10 << 10 << -1 << dates;
        // Box 0 is the lower bound on the item code: codes at or above "01", or holding "01",
        // pass.
        QTest::newRow("item from") << 0 << "01" << 10 << 10 << -1
                                   << " and ( d.fnumber >= '01' or d.fnumber like '%01%') " + dates;
        QTest::newRow("salesperson to")
            << 5 << "003" << 10 << 10 << -1 << " and (f.fnumber <= '003' or f.fnumber like '%003%') " + dates;
        // A hook or bill filter comes after the dates, unlike a code filter, which comes before
        // them.
        QTest::newRow("未钩稽") << -1 << "" << 0 << 10 << -1 << dates + " and isnull(a.fhookinterid,0)=0";
        QTest::newRow("已钩稽") << -1 << "" << 1 << 10 << -1 << dates + " and isnull(a.fhookinterid,0)<>0";
        QTest::newRow("未审核 and a sales method")
            << -1 << "" << 10 << 0 << 7 << dates + " and a.fstatus=0 and isnull(a.fstyleid,0)=7";
        QTest::newRow("审核, 已钩稽")
            << -1 << "" << 1 << 1 << -1 << dates + " and a.fstatus=1 and isnull(a.fhookinterid,0)<>0";
    }
    void condition()
    {
        QFETCH(int, box);
        QFETCH(QString, value);
        QFETCH(int, hook);
        QFETCH(int, bill);
        QFETCH(int, method);
        QFETCH(QString, text);
        CustomerSaleCriteria c = november();
        // With box -1, every code box keeps its empty default.
        if (box >= 0)
            c.codes[size_t(box)] = value;
        c.hookStatus = qint16(hook);
        c.billStatus = qint16(bill);
        c.saleMethod = qint16(method);
        QCOMPARE(customerSaleCondition(c, true), text);
    }

    // With the second argument false, box 4 (salesperson from) adds nothing, while box 2 still
    // filters c.fnumber. Note the two spaces before "and".
    void summaryHasNoSalespersonRange()
    {
        CustomerSaleCriteria c = november();
        c.codes[4] = "001";
        c.codes[2] = "01";
        QCOMPARE(customerSaleCondition(c, false),
                 QStringLiteral(" and (c.fnumber >= '01' or c.fnumber like '%01%')  and "
                                "a.fdate>='2026-11-01' and a.fdate<='2026-11-30' "));
    }

    void listsInOrder()
    {
        QCOMPARE(CustomerSaleLists::billStatus().last().caption, QStringLiteral("全部"));
        QCOMPARE(CustomerSaleLists::hookStatus().at(1).caption, QStringLiteral("已钩稽"));
        FixtureDb db;
        QVERIFY(db.ok());
        // The sale methods come from the database: six entries, with 全部 first under code "-1" and
        // 赊销 third under code "2".
        auto methods = CustomerSaleLists::saleMethods(db.connection());
        QVERIFY(methods);
        QCOMPARE(methods->size(), 6);
        QCOMPARE(methods->first().caption, QStringLiteral("全部"));
        QCOMPARE(methods->first().code, QStringLiteral("-1"));
        QCOMPARE(methods->at(2).caption, QStringLiteral("赊销"));
        QCOMPARE(methods->at(2).code, QStringLiteral("2"));
    }
};

QTEST_GUILESS_MAIN(tst_CustomerSaleCriteria)
#include "tst_customersalecriteria.moc"
