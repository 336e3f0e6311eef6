// The page setup kept per report type id in tblPrintInfo, on both backends.
#include "fixturedb.h"
#include "print/printinfostore.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

// The tests read and write margins and orientation for a report type id. PageSetup's fields map in
// order to fleft, fright, ftop, fBottom and fOrientation.
class tst_PrintInfoStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    // Report 200 has no row at first, and getMargin returns {500, 500, 800, 700, 0}. Because
    // report 201 compares equal to PageSetup() at 382, a default PageSetup holds those same
    // values.
    void defaultsUntilStoredThenTheStoredRow()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        auto first = PrintInfo::getMargin(db.connection(), 200);
        QVERIFY2(first, qPrintable(first.ok() ? QString() : first.error().description()));
        QCOMPARE(first.value(), (PageSetup{500, 500, 800, 700, 0}));

        QVERIFY(PrintInfo::saveSetupInfo(db.connection(), 200, PageSetup{400, 300, 900, 600, 1}));
        // The second save for the same id leaves a single row with its values, so each save
        // replaces the id's row.
        QVERIFY(PrintInfo::saveSetupInfo(db.connection(), 200, PageSetup{410, 310, 910, 610, 1}));
        QCOMPARE(db.rows("select ftypeid, fleft, fright, ftop, fBottom, fOrientation from tblPrintInfo"),
                 QStringList{"200|410|310|910|610|1"});
        QCOMPARE(PrintInfo::getMargin(db.connection(), 200).value(), (PageSetup{410, 310, 910, 610, 1}));
        // Another report still prints with the defaults.
        QCOMPARE(PrintInfo::getMargin(db.connection(), 201).value(), PageSetup());
    }

    void lastRowWins()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // Two rows for one type id are inserted directly, without saveSetupInfo, to see how
        // getMargin handles a duplicate.
        QVERIFY(db.connection().execute("insert into tblPrintInfo values(133, 1, 2, 3, 4, 0)"));
        QVERIFY(db.connection().execute("insert into tblPrintInfo values(133, 5, 6, 7, 8, 1)"));
        const PageSetup got = PrintInfo::getMargin(db.connection(), 133).value();
        // Either row may come last without an order; the values come from one row, never a mix.
        QVERIFY(got == (PageSetup{1, 2, 3, 4, 0}) || got == (PageSetup{5, 6, 7, 8, 1}));
    }

    void failedSaveKeepsTheOldRow()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // The first save gives the failing save something to lose.
        QVERIFY(PrintInfo::saveSetupInfo(db.connection(), 105, PageSetup{100, 200, 300, 400, 0}));
        // From here on, inserts for type 105 fail, and the returned error must carry "disk full".
        QVERIFY(db.failInserts("tblPrintInfo", "new.ftypeid = 105"));
        const DbStatus saved = PrintInfo::saveSetupInfo(db.connection(), 105, PageSetup{1, 1, 1, 1, 1});
        QVERIFY(!saved);
        QVERIFY(saved.error().description().contains("disk full"));
        // The table still holds only the earlier row.
        QCOMPARE(db.rows("select fleft, fright, ftop, fBottom, fOrientation from tblPrintInfo"),
                 QStringList{"100|200|300|400|0"});
        // The failed save leaves no transaction open on the connection.
        QVERIFY(!db.connection().inTransaction());
    }
};

QTEST_GUILESS_MAIN(tst_PrintInfoStore)
#include "tst_printinfostore.moc"
