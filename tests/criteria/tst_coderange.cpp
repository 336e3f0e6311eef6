/*
 * Tests how SQL filter fragments are built from code ranges typed in a report's dialogs and from a
 * user's stored code rights. Each RangePieces set under ranges has its own column names and like
 * patterns, and rangeFragment joins them with the trimmed bounds, doubling single quotes so that a
 * value stays inside its literal. userRightsClause reads a user's rows of tblUserItemNumber
 * through a FixtureDb connection and must give the same text that rightsClause gives for the same
 * pairs.
 */
#include "criteria/coderange.h"
#include "fixturedb.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_CodeRange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void fragments_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("text");
        // Each row expects a fragment starting with " and", ready to append to a where clause, or
        // empty text when both bounds are blank.
        QTest::newRow("from only") << "customerSaleItem"
                                   << "01"
                                   << ""
                                   << " and ( d.fnumber >= '01' or d.fnumber like '%01%') ";
        // Blanks around a bound are trimmed before it goes into the literal.
        QTest::newRow("both, trimmed") << "customerSaleCustomer"
                                       << " 01 "
                                       << "02"
                                       << " and (c.fnumber >= '01' or c.fnumber like '%01%')  and (c.fnumber "
                                          "<= '02' or c.fnumber like '%02%') ";
        QTest::newRow("blanks add nothing") << "inOutItem"
                                            << "   "
                                            << ""
                                            << "";
        // Some piece sets match a code by prefix ('02%') and others anywhere in it ('%01%').
        QTest::newRow("starts-with like") << "inOutWarehouse"
                                          << ""
                                          << "02"
                                          << " and (c.fnumber <= '02' or c.fnumber like '02%') ";
        QTest::newRow("different closings") << "goodsDetailWarehouse"
                                            << "01"
                                            << "02"
                                            << " and (fstockNumber>='01' or fstocknumber like '01%' ) and "
                                               "(fstockNumber<='02' or fstocknumber like '02%') ";
        // This set uses each value once, in a plain comparison with no like.
        QTest::newRow("value used once") << "saleGetsCustomer"
                                         << "C1"
                                         << "C9"
                                         << " and fcustomerNumber>='C1'  and fcustomerNumber<='C9' ";
        // A single quote is doubled, so O'Neil becomes 'O''Neil'.
        QTest::newRow("a quote cannot break out")
            << "customerSaleItem"
            << "O'Neil"
            << ""
            << " and ( d.fnumber >= 'O''Neil' or d.fnumber like '%O''Neil%') ";
        // Percent signs and backslashes are copied as they are, with no escaping for like.
        QTest::newRow("percent and Chinese kept")
            << "moneyParty"
            << ""
            << "客%\\"
            << " and ( b.fnumber <= '客%\\' or b.fnumber like '%客%\\%') ";
    }
    void fragments()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, text);
        // A dialog name not listed here would give a null pointer, so every data row must use one
        // of these names.
        const QHash<QString, const RangePieces *> table{
            {"customerSaleItem", &ranges::customerSaleItem},
            {"customerSaleCustomer", &ranges::customerSaleCustomer},
            {"inOutItem", &ranges::inOutItem},
            {"inOutWarehouse", &ranges::inOutWarehouse},
            {"goodsDetailWarehouse", &ranges::goodsDetailWarehouse},
            {"saleGetsCustomer", &ranges::saleGetsCustomer},
            {"moneyParty", &ranges::moneyParty}};
        QCOMPARE(rangeFragment(*table.value(dialog), from, to), text);
    }

    void goodsSumTestsTheUntrimmedText()
    {
        // With the last argument true, a bound of only blanks still yields a clause, its value
        // trimmed to '', while an empty bound yields none.
        QCOMPARE(rangeFragment(ranges::goodsSumItem, "  ", "", true),
                 QStringLiteral(" and (c.fItemNumber>'' or c.fItemNumber like '%%') "));
        QCOMPARE(rangeFragment(ranges::goodsSumItem, "", "", true), QString());
    }

    void rightsClauseText()
    {
        // Each pair becomes a range test plus prefix likes on both bounds, the pairs are joined by
        // or inside one " and (...)" group, and no pairs give an empty string.
        QCOMPARE(rightsClause({{"01", "03"}, {"05", "05"}}, "b.fnumber"),
                 QStringLiteral(" and ((( b.fnumber>='01' and b.fnumber<='03' )  or b.fnumber like '01%' or  "
                                "b.fnumber like '03%' )  "
                                "or (( b.fnumber>='05' and b.fnumber<='05' ) or b.fnumber like '05%' or  "
                                "b.fnumber like '05%') )"));
        // Bounds are trimmed and quotes doubled, as in rangeFragment.
        QCOMPARE(rightsClause({{" A ", "B'"}}, "fItemNumber"),
                 QStringLiteral(" and ((( fItemNumber>='A' and fItemNumber<='B''' )  or fItemNumber like "
                                "'A%' or  fItemNumber like 'B''%' ) )"));
        QCOMPARE(rightsClause({}, "b.fnumber"), QString());
    }

    void rightsFromTheDatabase()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // User 7 gets two rows with 3 in the second column and one row with 4 that carries '99'.
        QVERIFY(db.connection().execute("insert into tblUserItemNumber values (7, 3, '01', '03'), (7, 3, "
                                        "'05', '05'), (7, 4, '99', '99')"));
        const QString both =
            " and ((( b.fnumber>='01' and b.fnumber<='03' )  or b.fnumber like '01%' or  b.fnumber like "
            "'03%' )  "
            "or (( b.fnumber>='05' and b.fnumber<='05' ) or b.fnumber like '05%' or  b.fnumber like '05%') )";
        // With true the row with 4 is left out; with false it is included, as the allClasses check
        // shows.
        auto first = userRightsClause(db.connection(), "7", "b.fnumber", true);
        QVERIFY(first);
        QCOMPARE(first.value(), both);
        auto again = userRightsClause(db.connection(), "7", "b.fnumber", true);
        QCOMPARE(again.value(), both); // nothing carried over from the first run
        auto allClasses = userRightsClause(db.connection(), "7", "b.fnumber", false);
        QVERIFY(allClasses.value().contains("'99'"));
        // A user with no rows gets an empty clause, not an error.
        QCOMPARE(userRightsClause(db.connection(), "8", "b.fnumber", true).value(), QString());
        // An id that is not a plain number fails, and the error repeats the text that was given.
        auto bad = userRightsClause(db.connection(), "7 or 1=1", "b.fnumber", true);
        QVERIFY(!bad);
        QVERIFY(bad.error().description().contains("7 or 1=1"));
    }
};

QTEST_GUILESS_MAIN(tst_CodeRange)
#include "tst_coderange.moc"
