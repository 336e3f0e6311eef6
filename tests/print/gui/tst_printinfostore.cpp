// The page setup kept per report type id in tblPrintInfo, on both backends.
#include "fixturedb.h"
#include "print/gui/printinfostore.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_PrintInfoStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void defaultsUntilStoredThenTheStoredRow()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // Type id 200 has nothing stored yet, so this read must fall back to the defaults.
        auto first = PrintInfo::getMargin(db.connection(), 200);
        QVERIFY2(first, qPrintable(first.ok() ? QString() : first.error().description()));
        QCOMPARE(first.value(), (PageSetup{500, 500, 800, 700, 0}));

        QVERIFY(PrintInfo::saveSetupInfo(db.connection(), 200, PageSetup{400, 300, 900, 600, 1}));
        QVERIFY(PrintInfo::saveSetupInfo(db.connection(), 200, PageSetup{410, 310, 910, 610, 1}));
        // The query's column order shows how PageSetup's fields map to the table: {410, 310, 910,
        // 610, 1} is stored as fleft 410, fright 310, ftop 910, fBottom 610, fOrientation 1. There
        // is one row only, because the second save replaced the first rather than adding to it.
        QCOMPARE(db.rows("select ftypeid, fleft, fright, ftop, fBottom, fOrientation from tblPrintInfo"),
                 QStringList{"200|410|310|910|610|1"});
        QCOMPARE(PrintInfo::getMargin(db.connection(), 200).value(), (PageSetup{410, 310, 910, 610, 1}));
        // Another report still prints with the defaults.
        QCOMPARE(PrintInfo::getMargin(db.connection(), 201).value(), PageSetup());
    }

    // 缩放到页宽 is kept with the margins; a book made before its column gets the column on the first
    // store that fits, and until then stores and reads its margins as before.
    void fitToWidthIsKeptAlsoInOlderBooks()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // Dropping the column makes this table look like one from a book made before 缩放到页宽 was
        // kept.
        QVERIFY(db.connection().execute("alter table tblPrintInfo drop column fFitWidth"));
        PageSetup setup{400, 300, 900, 600, 1};
        // With fitWidth false the save must still work without the column.
        QVERIFY(PrintInfo::saveSetupInfo(db.connection(), 200, setup));
        QCOMPARE(PrintInfo::getMargin(db.connection(), 200).value(), setup);
        setup.fitWidth = true;
        QVERIFY(PrintInfo::saveSetupInfo(db.connection(), 200, setup));
        // Storing fitWidth true has created the column, and the row now reads 1 in it.
        QCOMPARE(db.rows("select ftypeid, fleft, fFitWidth from tblPrintInfo"), QStringList{"200|400|1"});
        QCOMPARE(PrintInfo::getMargin(db.connection(), 200).value(), setup);
        // Turning the setting off again after the column exists must read back as false, not as
        // the 1 stored before.
        setup.fitWidth = false;
        QVERIFY(PrintInfo::saveSetupInfo(db.connection(), 200, setup));
        QCOMPARE(PrintInfo::getMargin(db.connection(), 200).value(), setup);
    }

    void lastRowWins()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // Both rows are inserted directly, bypassing saveSetupInfo, to create a duplicate type id
        // that saving would not produce.
        QVERIFY(db.connection().execute(
            "insert into tblPrintInfo(ftypeid,fleft,fright,ftop,fBottom,fOrientation) values(133, 1, 2, 3, "
            "4, 0)"));
        QVERIFY(db.connection().execute(
            "insert into tblPrintInfo(ftypeid,fleft,fright,ftop,fBottom,fOrientation) values(133, 5, 6, 7, "
            "8, 1)"));
        const PageSetup got = PrintInfo::getMargin(db.connection(), 133).value();
        // Either row may come last without an order; the values come from one row, never a mix.
        QVERIFY(got == (PageSetup{1, 2, 3, 4, 0}) || got == (PageSetup{5, 6, 7, 8, 1}));
    }

    // A stored row that cannot be read as it stands, or cannot print, gives the defaults with a
    // message; a page setup that cannot print is never stored.
    void unusableRowsGiveTheDefaults_data()
    {
        QTest::addColumn<QString>("values");
        QTest::addColumn<bool>("usable");
        QTest::newRow("as stored") << "601, 610, 805, 777, 1" << true;
        QTest::newRow("text") << "'abc', 500, 800, 700, 0" << false;
        // 4294967796 is 2^32 + 500, one step past what any 32-bit int can hold.
        QTest::newRow("beyond an int") << "4294967796, 500, 800, 700, 0" << false;
        QTest::newRow("a fraction") << "500.5, 500, 800, 700, 0" << false;
        QTest::newRow("negative") << "-1, 500, 800, 700, 0" << false;
        // 9000 + 9000 = 18000 exceeds the 12240 width of Letter paper, so the setup cannot print
        // even though every number in it reads cleanly.
        QTest::newRow("wider than the paper") << "9000, 9000, 800, 700, 0" << false;
        QTest::newRow("orientation 2") << "500, 500, 800, 700, 2" << false;
    }
    void unusableRowsGiveTheDefaults()
    {
        QFETCH(QString, values);
        QFETCH(bool, usable);
        FixtureDb db;
        QVERIFY(db.ok());
        if (!db.connection().execute(
                "insert into tblPrintInfo(ftypeid,fleft,fright,ftop,fBottom,fOrientation) values(140, " +
                values + ")"))
            QSKIP("the server's column types refuse such a row");
        // Takes the first value without its quotes, e.g. 'abc' becomes abc. If the server stored
        // something else, such as a rounded 500.5, the row no longer tests its case, so the test
        // skips.
        const QString first = values.section(u',', 0, 0).remove(u'\'').trimmed();
        if (db.scalar("select fleft from tblPrintInfo where ftypeid=140") != first)
            QSKIP("the server's column types stored another value");
        QString warning;
        const auto got = PrintInfo::getMargin(db.connection(), 140, &warning);
        // Even an unusable row gives a successful result: the defaults together with a warning,
        // not an error.
        QVERIFY(got);
        if (usable) {
            QCOMPARE(got.value(), (PageSetup{601, 610, 805, 777, 1}));
            QCOMPARE(warning, QString());
        } else {
            QCOMPARE(got.value(), PageSetup());
            // The warning must name the type id, 140, and say that the defaults (默认) are used.
            QVERIFY2(warning.contains("140") && warning.contains(QStringLiteral("默认")),
                     qPrintable(warning));
        }
    }
    void unprintableSetupIsNotStored()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        const DbStatus saved =
            PrintInfo::saveSetupInfo(db.connection(), 141, PageSetup{9000, 9000, 800, 700, 0});
        QVERIFY(!saved);
        QVERIFY2(saved.error().description().contains(QStringLiteral("页边距")),
                 qPrintable(saved.error().description()));
        // The refused setup has left no row behind for type id 141.
        QCOMPARE(db.scalar("select count(*) from tblPrintInfo where ftypeid=141"), "0");
    }

    void failedSaveKeepsTheOldRow()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        QVERIFY(PrintInfo::saveSetupInfo(db.connection(), 105, PageSetup{100, 200, 300, 400, 0}));
        // From here on, inserts of rows with type id 105 fail; the "disk full" message expected
        // below comes from that failure.
        QVERIFY(db.failInserts("tblPrintInfo", "new.ftypeid = 105"));
        const DbStatus saved = PrintInfo::saveSetupInfo(db.connection(), 105, PageSetup{1, 1, 1, 1, 1});
        QVERIFY(!saved);
        QVERIFY(saved.error().description().contains("disk full"));
        // The row from the first save is still the only one and is unchanged.
        QCOMPARE(db.rows("select fleft, fright, ftop, fBottom, fOrientation from tblPrintInfo"),
                 QStringList{"100|200|300|400|0"});
        // The failed save must not leave a transaction open on the shared connection.
        QVERIFY(!db.connection().inTransaction());
    }
};

QTEST_GUILESS_MAIN(tst_PrintInfoStore)
#include "tst_printinfostore.moc"
