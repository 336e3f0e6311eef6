/*
 * Tests ColumnTable, a list of column descriptions that lays headings out into a FlexGrid and
 * reads record fields into grid cells. A shared three-column table() gives a plain text column, a
 * totalled right-aligned number column with a lower heading and blank zeros, and a hidden column
 * with no field. The read tests first resolve field positions with fieldIndexes, then step the
 * record with next() before read. One data-driven test runs each registered report headless and
 * checks the column keys of its grid.
 */
#include "fixturedb.h"
#include "fixturesession.h"
#include "reports/columntable.h"
#include "reports/headlessreport.h"
#include "reports/reportregistry.h"
#include "verifyok.h"

#include <QTest>

using namespace tallow;
using tallow::test::FixtureDb;

class tst_ColumnTable : public QObject
{
    Q_OBJECT

    static ColumnTable table()
    {
        // A new table is built on each call. The tests rely on column 1 being the only totalled
        // and blankZero column and on column 2 having no field, so reordering these columns breaks
        // several expectations.
        return {{.heading = "代码", .field = "fnumber", .width = 1200},
                {.heading = "入库",
                 .field = "fqty",
                 .width = 1300,
                 .alignment = CellAlignment::Right,
                 .kind = ColumnKind::Number,
                 .format = "#,##0.00",
                 .totalled = true,
                 .blankZero = true,
                 .lowerHeading = "数量"},
                {.heading = "单价", .width = 900, .hidden = true}};
    }

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    // Every layout of every report gives each column a key of its own: drill-down, charts and stored
    // widths find their columns by it.
    void everyLayoutKeysItsColumns_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("sets");
        // Each registered report gets a row with no settings. The rows below repeat some reports
        // with one criterion set, so that their other layouts are checked too.
        for (const ReportDescriptor &d : reportRegistry())
            QTest::newRow(qPrintable(d.name)) << d.name << QStringList();
        QTest::newRow("timeStock by batch") << "timeStock" << QStringList{"chkBatch=1"};
        QTest::newRow("inOutSum by warehouse") << "inOutSum" << QStringList{"Check1=1"};
        QTest::newRow("inOutDaily by warehouse") << "inOutDaily" << QStringList{"Check1=1"};
        QTest::newRow("goodsSaleGets by customer, summed") << "goodsSaleGets" << QStringList{"Option2=1"};
        QTest::newRow("goodsSaleGets by item") << "goodsSaleGets" << QStringList{"Option3=1"};
    }
    void everyLayoutKeysItsColumns()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, sets);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY2(db.ok(), qPrintable(db.error()));
        const auto session = test::sessionOn(db);
        QVERIFY(session);
        auto headless = makeHeadlessReport(report);
        for (const QString &set : sets)
            QCOMPARE(headless->set(set.section(u'=', 0, 0), set.section(u'=', 1)), std::nullopt);
        // Only timeStock2 has its condition option set to an empty string before the run.
        if (report == QLatin1String("timeStock2"))
            QCOMPARE(headless->setOption(QStringLiteral("condition"), QString()), std::nullopt);
        FlexGrid grid;
        const DbStatus ran = headless->run(*session, grid);
        TALLOW_VERIFY_OK(ran);
        QStringList keys;
        for (int c = 0; c < grid.cols(); ++c) {
            QVERIFY2(!grid.colKey(c).isEmpty(),
                     qPrintable(QStringLiteral("column %1 (%2) has no key").arg(c).arg(grid.text(0, c))));
            // Keys are compared without regard to case, so "fQty" and "FQTY" in one grid would
            // count as the same key twice.
            QVERIFY2(!keys.contains(grid.colKey(c), Qt::CaseInsensitive),
                     qPrintable(grid.colKey(c) + QStringLiteral(" twice")));
            keys << grid.colKey(c);
        }
    }

    // Two heading rows from one table; a width the user stored stays.
    void layoutKeepsStoredWidths()
    {
        FlexGrid grid;
        // The width is stored before layout. Column 1 must keep 2500 rather than its table width
        // of 1300, while column 0, with nothing stored, takes 1200.
        grid.setColWidth(1, 2500);
        table().layout(grid, 2);
        QCOMPARE(grid.cols(), 3);
        QCOMPARE(grid.fixedRows(), 2);
        QCOMPARE(grid.rowTexts(0), QStringList({"代码", "入库", "单价"}));
        // A column without a lowerHeading repeats its heading in the second row, so only column 1
        // differs between the two rows.
        QCOMPARE(grid.rowTexts(1), QStringList({"代码", "数量", "单价"}));
        QCOMPARE(grid.colWidth(0), 1200);
        QCOMPARE(grid.colWidth(1), 2500);
        QCOMPARE(grid.colFormat(1), QStringLiteral("#,##0.00"));
        QCOMPARE(grid.colAlignment(1), CellAlignment::Right);
        QVERIFY(grid.colHidden(2));
        // totalled lists column indexes, not fields.
        QCOMPARE(table().totalled(), QList<int>{1});
    }

    // Gathers a row's cell texts in column order so a whole row can be compared with one
    // QStringList.
    static QStringList texts(const GridRow &row)
    {
        QStringList out;
        for (int c = 0; c < row.size(); ++c)
            out << row.text(c);
        return out;
    }

    // Cells come from the named fields in column order; a column without a
    // field stays empty; a field the record lacks is named in the error.
    void cellsFromTheRecord()
    {
        FixtureDb db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        auto rs = db.connection().query("select 'A.01' as fnumber, 3.5 as fqty");
        TALLOW_VERIFY_OK(rs);
        const auto fields = table().fieldIndexes(*rs);
        TALLOW_VERIFY_OK(fields);
        QVERIFY(rs->next());
        // The stale text in cell 0 checks that read overwrites the row's cells instead of keeping
        // what an earlier row left there.
        GridRow row(1); // sized to the table by the read
        row.set(0, QStringLiteral("an earlier row's"));
        table().read(*rs, *fields, row);
        // Column 1 shows "3.5", not "3.50": its "#,##0.00" format is not applied by read.
        QCOMPARE(texts(row), QStringList({"A.01", "3.5", ""}));

        auto missing = db.connection().query("select 'A.01' as fnumber");
        TALLOW_VERIFY_OK(missing);
        // A named field the query lacks makes fieldIndexes fail before any row is read.
        const auto bad = table().fieldIndexes(*missing);
        QVERIFY(!bad);
        QVERIFY2(bad.error().driverText.contains("fqty"), qPrintable(bad.error().driverText));
    }

    // A cell holds the value's text as the record gives it, read as UTF-8
    // without decoding: every kind of value the backends deliver.
    void cellsAsTheRecordShowsThem_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole number") << "-12"
                                      << "-12";
        QTest::newRow("decimal with trailing zeros") << "2.50"
                                                     << "2.5";
        // In binary floating point, 0.1 + 0.2 is not exactly 0.3, yet the expected cell is "0.3",
        // as the record's text gives it.
        QTest::newRow("float noise") << "cast(0.1 as float) + cast(0.2 as float)"
                                     << "0.3";
        QTest::newRow("float, whole") << "cast(1000000 as float)"
                                      << "1000000";
        QTest::newRow("float beyond fifteen digits") << "cast(1e20 as float)"
                                                     << "100000000000000000000";
        QTest::newRow("negative zero") << "cast(-0.0 as float)"
                                       << "0";
        QTest::newRow("Chinese text") << "'甲乙 仓'"
                                      << "甲乙 仓";
        QTest::newRow("empty text") << "''"
                                    << "";
        QTest::newRow("null") << "null"
                              << "";
    }
    void cellsAsTheRecordShowsThem()
    {
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        FixtureDb db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        // The expression lands in fnumber, which is column 0, a plain text column. That keeps any
        // column kind or format from changing what is shown.
        auto rs = db.connection().query("select " + expression + " as fnumber, 1 as fqty");
        TALLOW_VERIFY_OK(rs);
        const auto fields = table().fieldIndexes(*rs);
        TALLOW_VERIFY_OK(fields);
        QVERIFY(rs->next());
        GridRow row;
        table().read(*rs, *fields, row);
        QCOMPARE(row.text(0), shown);
        // Tying the cell to rs->text(0) checks that read adds no conversion of its own.
        QCOMPARE(row.text(0), rs->text(0));
    }

    // A sum the database makes in binary floating point shows as the cents it
    // stands for where its column reads to the cent; a null stays empty.
    void cellsReadToTheirDecimals()
    {
        FixtureDb db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        // Trace: 34415399.83 + 0.0000001 gives 34415399.8300001. The first column reads to two
        // decimals and shows 34415399.83. The third column has no decimals and keeps the full
        // text. The null fnone stays empty even with decimals set.
        const ColumnTable money{figure({.field = "famount", .decimals = 2}),
                                figure({.field = "fnone", .decimals = 2}), figure({.field = "famount"})};
        auto rs = db.connection().query("select 34415399.83 + 0.0000001 as famount, null as fnone");
        TALLOW_VERIFY_OK(rs);
        const auto fields = money.fieldIndexes(*rs);
        TALLOW_VERIFY_OK(fields);
        QVERIFY(rs->next());
        GridRow row;
        money.read(*rs, *fields, row);
        QCOMPARE(texts(row), QStringList({"34415399.83", "", "34415399.8300001"}));
    }

    void blankZeros_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("shown");
        // Any cell that reads as zero, "0.00" and "-0" included, is blanked. Non-zero figures,
        // non-numeric text and empty cells stay as they are.
        QTest::newRow("zero") << "0"
                              << "";
        QTest::newRow("zero with decimals") << "0.00"
                                            << "";
        QTest::newRow("negative zero") << "-0"
                                       << "";
        QTest::newRow("a figure") << "0.01"
                                  << "0.01";
        QTest::newRow("text") << "无"
                              << "无";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a negative figure") << "-9.5"
                                           << "-9.5";
    }
    // Only the blankZero columns, only the rows asked for; a row on its way into the grid the same.
    void blankZeros()
    {
        QFETCH(QString, cell);
        QFETCH(QString, shown);
        FlexGrid grid;
        // With one heading row, the two rows added next are grid rows 1 and 2.
        table().layout(grid);
        grid.addRow({"0", cell, "0"});
        grid.addRow({"0", cell, "0"});
        // Only row 1 is asked for, so row 2 keeps its cell. Columns 0 and 2 hold "0" but are not
        // blankZero columns, so they stay.
        table().blankZeros(grid, 1, 1);
        QCOMPARE(grid.rowTexts(1), QStringList({"0", shown, "0"}));
        QCOMPARE(grid.text(2, 1), cell);
        GridRow row(3);
        for (int c = 0; c < 3; ++c)
            row.set(c, c == 1 ? cell : QStringLiteral("0"));
        // The GridRow overload applies the same rule to a row before it is added to a grid.
        table().blankZeros(row);
        QCOMPARE(QStringList({row.text(0), row.text(1), row.text(2)}), QStringList({"0", shown, "0"}));
    }
};

// The test runs with a core application and no GUI.
QTEST_GUILESS_MAIN(tst_ColumnTable)
#include "tst_columntable.moc"
