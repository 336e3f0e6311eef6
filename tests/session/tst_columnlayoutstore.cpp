/*
 * Tests ColumnLayout, which saves a FlexGrid's column widths to the database under a form name and
 * later applies them to a new grid. The helpers build grids from lists of widths or column keys,
 * and read the widths back. The cases cover matching stored widths to columns by key, falling back
 * to position for rows stored without keys, recording a grid's first widths as its default layout,
 * stored and current column counts that differ, a save that fails part-way leaving nothing behind,
 * and a quote in the form name.
 */
#include "fixturedb.h"
#include "session/columnlayoutstore.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_ColumnLayoutStore : public QObject
{
    Q_OBJECT

    static FlexGrid grid(QList<int> widths)
    {
        // The grid has one row and one column for each width given.
        FlexGrid g(1, int(widths.size()));
        for (int c = 0; c < widths.size(); ++c)
            g.setColWidth(c, widths[c]);
        return g;
    }
    static QList<int> widths(const FlexGrid &g)
    {
        QList<int> out;
        for (int c = 0; c < g.cols(); ++c)
            out << g.colWidth(c);
        return out;
    }

    // A grid laid out with column keys, each at the default width 1000.
    static FlexGrid keyed(const QStringList &keys)
    {
        // Every keyed column starts at 1000, which is why a column with no stored width shows 1000
        // in the expected lists.
        FlexGrid g = grid(QList<int>(keys.size(), 1000));
        for (int c = 0; c < keys.size(); ++c)
            g.setColKey(c, keys[c]);
        return g;
    }

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    // Widths stored for one layout go to the columns of their keys in the next: a column gained starts
    // at its default, a column lost takes its width away with it.
    void widthsFollowTheirColumns_data()
    {
        QTest::addColumn<QStringList>("now");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("the same layout") << QStringList{"code", "name", "qty"} << QList<int>{800, 2000, 1500};
        // "unit" has no stored width and keeps 1000, while code, name and qty get 800, 2000 and
        // 1500 wherever they now sit.
        QTest::newRow("a column gained")
            << QStringList{"code", "unit", "name", "qty"} << QList<int>{800, 1000, 2000, 1500};
        QTest::newRow("a column lost") << QStringList{"code", "qty"} << QList<int>{800, 1500};
        QTest::newRow("columns moved") << QStringList{"qty", "code", "name"} << QList<int>{1500, 800, 2000};
    }
    void widthsFollowTheirColumns()
    {
        QFETCH(QStringList, now);
        QFETCH(QList<int>, expected);
        FixtureDb db;
        QVERIFY(db.ok());
        FlexGrid stored = keyed({"code", "name", "qty"});
        stored.setColWidth(0, 800);
        stored.setColWidth(1, 2000);
        stored.setColWidth(2, 1500);
        QVERIFY(ColumnLayout::saveWidth(db.connection(), "frmX", stored, ColumnLayout::User));
        FlexGrid next = keyed(now);
        // A value of true means stored user widths were found and applied to the grid.
        QCOMPARE(ColumnLayout::getWidth(db.connection(), "frmX", next, ColumnLayout::User).value(), true);
        QCOMPARE(widths(next), expected);
    }

    // Widths a book stored before the keys were kept still apply by position to a layout of as many
    // columns, and to no other.
    void widthsStoredWithoutKeys()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // Dropping t_GS_tableLayout leaves only the t_GS_tableInfo rows, which is how a book
        // looked before column keys were stored.
        QVERIFY(db.connection().execute(QStringLiteral("drop table t_GS_tableLayout"))); // a book of then
        // The three rows get widths 700, 701 and 702 at positions 0 to 2, with ftype 1, the type
        // the user layout uses.
        for (int i = 0; i < 3; ++i)
            QVERIFY(db.connection().execute(
                QStringLiteral(
                    "insert into t_GS_tableInfo(ftablename,fwidth,fsequence,ftype) values('frmX',?,?,1)"),
                {700 + i, i}));
        FlexGrid same = keyed({"code", "name", "qty"});
        QVERIFY(ColumnLayout::getWidth(db.connection(), "frmX", same, ColumnLayout::User).value());
        QCOMPARE(widths(same), (QList<int>{700, 701, 702}));
        FlexGrid gained = keyed({"code", "unit", "name", "qty"});
        QVERIFY(ColumnLayout::getWidth(db.connection(), "frmX", gained, ColumnLayout::User).value());
        // Four columns against three keyless rows: position only applies when the counts match, so
        // every column keeps its default of 1000, yet the call still reports true.
        QCOMPARE(widths(gained), (QList<int>{1000, 1000, 1000, 1000}));
        // The next store adds the keys' table and stores them.
        QVERIFY(ColumnLayout::saveWidth(db.connection(), "frmX", gained, ColumnLayout::User));
        // The keys are stored in fkeys joined by newlines, in column order.
        QCOMPARE(db.scalar("select fkeys from t_GS_tableLayout"), QStringLiteral("code\nunit\nname\nqty"));
    }

    void firstActivationRecordsTheDefault()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // This grid has no keys, so its widths can only be matched by position.
        FlexGrid g = grid({900, 1200, 1500});
        auto got =
            ColumnLayout::getWidth(db.connection(), "RcustomerSaleDetailResult", g, ColumnLayout::User);
        QVERIFY(got);
        // False means nothing was stored yet. The grid keeps its own widths, and these are
        // recorded as ftype 0 rows, the default layout.
        QCOMPARE(got.value(), false);
        QCOMPARE(widths(g), (QList<int>{900, 1200, 1500}));
        QCOMPARE(db.rows("select fsequence, fwidth, ftype from t_GS_tableInfo order by fsequence"),
                 (QStringList{"0|900|0", "1|1200|0", "2|1500|0"}));
        QVERIFY(ColumnLayout::saveWidth(db.connection(), "RcustomerSaleDetailResult", grid({800, 2000, 1000}),
                                        ColumnLayout::User));
        // A user save writes ftype 1 rows and leaves the ftype 0 default rows as they are.
        QCOMPARE(db.rows("select fsequence, fwidth from t_GS_tableInfo where ftype=1 order by fsequence"),
                 (QStringList{"0|800", "1|2000", "2|1000"}));
        // The next opening restores the user's widths; the restore command brings back the default.
        FlexGrid next = grid({900, 1200, 1500});
        QCOMPARE(
            ColumnLayout::getWidth(db.connection(), "RcustomerSaleDetailResult", next, ColumnLayout::User)
                .value(),
            true);
        QCOMPARE(widths(next), (QList<int>{800, 2000, 1000}));
        // Default mode applies the ftype 0 rows, bringing back 900, 1200 and 1500. The count that
        // follows shows the user rows are still kept.
        QCOMPARE(
            ColumnLayout::getWidth(db.connection(), "RcustomerSaleDetailResult", next, ColumnLayout::Default)
                .value(),
            true);
        QCOMPARE(widths(next), (QList<int>{900, 1200, 1500}));
        QCOMPARE(db.scalar("select count(*) from t_GS_tableInfo where ftype=1"), QStringLiteral("3"));
    }

    void storedRowsAndColumnCountsDiffer_data()
    {
        QTest::addColumn<int>("storedColumns");
        QTest::addColumn<QList<int>>("expected");
        // For keyless grids, five stored widths on three columns give the first three. Two stored
        // widths fill the first two columns, and the third keeps its own 1500.
        QTest::newRow("more rows than columns") << 5 << QList<int>{100, 101, 102};
        QTest::newRow("fewer rows than columns") << 2 << QList<int>{100, 101, 1500};
    }
    void storedRowsAndColumnCountsDiffer()
    {
        QFETCH(int, storedColumns);
        QFETCH(QList<int>, expected);
        FixtureDb db;
        QVERIFY(db.ok());
        FlexGrid stored(1, storedColumns);
        for (int c = 0; c < storedColumns; ++c)
            stored.setColWidth(c, 100 + c);
        QVERIFY(ColumnLayout::saveWidth(db.connection(), "frmX", stored, ColumnLayout::User));
        FlexGrid g = grid({900, 1200, 1500});
        QVERIFY(ColumnLayout::getWidth(db.connection(), "frmX", g, ColumnLayout::User).value());
        QCOMPARE(widths(g), expected);
    }

    // A failure half-way leaves the stored layout exactly as it was.
    void failedWritesLeaveNoPartialLayout()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        QVERIFY(ColumnLayout::saveWidth(db.connection(), "frmX", grid({1, 2, 3}), ColumnLayout::User));
        // From here on, inserting the row at position 2 fails with a "disk full" error. The two
        // rows already inserted for the new layout must then be undone, leaving 1, 2, 3.
        QVERIFY(db.failInserts("t_GS_tableInfo", "new.fsequence = 2"));
        const DbStatus saved =
            ColumnLayout::saveWidth(db.connection(), "frmX", grid({7, 8, 9}), ColumnLayout::User);
        QVERIFY(!saved);
        QVERIFY(saved.error().description().contains("disk full"));
        QCOMPARE(
            db.rows(
                "select fwidth from t_GS_tableInfo where ftablename='frmX' and ftype=1 order by fsequence"),
            (QStringList{"1", "2", "3"}));
        FlexGrid g = grid({4, 5, 6});
        // The injected failure applies to every form. Recording frmY's default therefore fails at
        // its third column, getWidth returns an error, no frmY rows remain, and the grid keeps 4,
        // 5, 6.
        QVERIFY(!ColumnLayout::getWidth(db.connection(), "frmY", g, ColumnLayout::User));
        QCOMPARE(db.scalar("select count(*) from t_GS_tableInfo where ftablename='frmY'"),
                 QStringLiteral("0"));
        QCOMPARE(widths(g), (QList<int>{4, 5, 6}));
    }

    void quoteInTheName()
    {
        FixtureDb db;
        QVERIFY(db.ok());
        // A single quote in the form name must be stored and matched again exactly.
        QVERIFY(ColumnLayout::saveWidth(db.connection(), "frm'X", grid({1, 2}), ColumnLayout::User));
        FlexGrid g = grid({5, 5});
        QVERIFY(ColumnLayout::getWidth(db.connection(), "frm'X", g, ColumnLayout::User).value());
        QCOMPARE(widths(g), (QList<int>{1, 2}));
    }
};

QTEST_GUILESS_MAIN(tst_ColumnLayoutStore)
#include "tst_columnlayoutstore.moc"
