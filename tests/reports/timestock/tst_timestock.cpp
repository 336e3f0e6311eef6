/*
 * Tests the data side of the stock-on-hand report against the sample fixture database.
 * TimeStock::setupGrid prepares a FlexGrid's columns, formats and batch visibility;
 * TimeStock::fill runs a condition fragment plus an order clause into it; TimeStock::condition and
 * orderClause build those strings. Conditions are SQL fragments starting with " and", written by
 * hand or built by buildSeekSQL from ConditionRow cells. The static shown helper renders chosen
 * columns of every row with their display formats, so expected texts carry thousands separators,
 * and zero quantities show blank.
 */
#include "criteria/conditionrows.h"
#include "criteria/controldecl.h"
#include "fixturedb.h"
#include "reports/timestock/timestock.h"

#include <QTest>

using namespace tallow;
using namespace tallow::test;

class tst_TimeStock : public QObject
{
    Q_OBJECT

    static QStringList shown(const FlexGrid &g, const QList<int> &cols)
    {
        QStringList out;
        for (int r = 0; r < g.rows(); ++r) {
            QStringList cells;
            for (int c : cols)
                cells << g.shownText(r, c);
            out << cells.join(u'|');
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { TALLOW_REQUIRE_BACKEND(); }

    void fillWithPricesBlanksAndTotal()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // A02 issued at another value: no quantity left, some value left.
        QVERIFY(db.connection().executeScript(
            "insert into tblStockBill values (8, 'QOUT001', '2026-12-05', 8, 1, null, null, null, '');"
            "insert into tblStockBillEntry values (8, 1, 2, 2, 2, null, null, '', 1, 7, 7, 8.57, 60);"));
        FlexGrid g;
        // false keeps the batch column hidden, as checked below.
        TimeStock::setupGrid(g, 2, 2, false);
        QVERIFY(TimeStock::fill(db.connection(), g, TimeStock::orderClause(TimeStock::Order::ByItem), false));
        // B01's price is 1,375 / 255 ≈ 5.39. Total base quantity is 100 + 18 + 255 = 373, with
        // A02's zero shown blank. Auxiliary quantity is 10 + 1.8 + 255 = 266.8. Amount is 100 + 18
        // + 10 + 1,375 = 1,503, where A02 keeps 70 − 60 = 10 although no quantity is left.
        QCOMPARE(shown(g, {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}),
                 (QStringList{"仓库|物料代码|仓位|批次号|数量（基本）|计量单位（基本）|数量（辅助）|"
                              "计量单位（辅助）|单价|金额",
                              "原料仓|A01|A区||100|个|10|箱|1|100", "成品仓|A01|A区||18|个|1.8|箱|1|18",
                              "成品仓|A02|A区|||个||个||10", "原料仓|B01|A区||255|千克|255|千克|5.39|1,375",
                              "合计：||||373||266.8|||1,503"}));
        QVERIFY(g.colHidden(6));
        // Column 0 is hidden yet still holds the warehouse name, as the next check reads.
        QVERIFY(g.colHidden(0));
        QCOMPARE(g.text(1, 0), QStringLiteral("原料仓"));
        // The cell stores the full quotient 1375/255; only the shown text is rounded by the column
        // format.
        QCOMPARE(g.text(4, 11),
                 QStringLiteral("5.3921568627451")); // stored whole, shown with the price format
        // A data row and the total row carry different fixed backgrounds in this column.
        QCOMPARE(g.backColor(2, 3), GridColor(255, 255, 218));
        QCOMPARE(g.backColor(5, 3), GridColor(251, 233, 138));
        QVERIFY(!g.rowBorder(1)->top && g.rowBorder(2)->top && g.rowBorder(0)->top && g.rowBorder(5)->top);
        QVERIFY(!g.rowBorder(3)->bottom && g.rowBorder(3)->innerVertical);
    }

    void perBatchShowsTheBatchColumn()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        // With 0 and 0 the quantity column is formatted without decimals and the price column with
        // six. true shows the batch column.
        TimeStock::setupGrid(g, 0, 0, true);
        QCOMPARE(g.colFormat(7), QStringLiteral("#,###"));
        QCOMPARE(g.colFormat(11), QStringLiteral("#,###.######"));
        // The hand-written condition comes first, then the order clause, then a further sort key
        // on the batch.
        QVERIFY(TimeStock::fill(db.connection(), g,
                                " and ( fItemNumber like '%B%' )" +
                                    TimeStock::orderClause(TimeStock::Order::ByItem) + ",fbatchno",
                                true));
        QVERIFY(!g.colHidden(6));
        // 155 + 100 = 255 and 775 + 600 = 1,375. The total row puts its label in column 1, so
        // column 2 is blank there.
        QCOMPARE(shown(g, {2, 6, 7, 12}), (QStringList{"物料代码|批次号|数量（基本）|金额", "B01|P1|155|775",
                                                       "B01|P2|100|600", "||255|1,375"}));
        QCOMPARE(g.text(3, 1), QStringLiteral("合计："));
    }

    // A batch condition without batch detail finds that batch's stock (B01's P2: 100 kg for 600),
    // and a condition on the quantity of a batch-free item still sees its stock; the order holds.
    void batchConditionWithoutBatchDetail_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("rows");
        // Without batch detail the batch cell is blank, yet only P2's 100 kg and 600 are counted.
        QTest::newRow("batch P2") << " and ( fbatchno = 'P2' )" << QStringList{"B01||100|600", "||100|600"};
        QTest::newRow("either batch")
            << " and ( fbatchno like 'P%' )" << QStringList{"B01||255|1,375", "||255|1,375"};
        // A condition may carry its own order by. A02's 7 at 10 each gives 70, so the total is 100
        // + 18 + 70 = 188.
        QTest::newRow("by stock, most first")
            << " and ( fItemNumber like 'A%' ) order by fqty3 desc"
            << QStringList{"A01||100|100", "A01||18|18", "A02||7|70", "||125|188"};
    }
    void batchConditionWithoutBatchDetail()
    {
        QFETCH(QString, condition);
        QFETCH(QStringList, rows);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        TimeStock::setupGrid(g, 0, 0, false);
        QVERIFY(TimeStock::fill(db.connection(), g, condition, false));
        // mid(1) drops the heading row; each expected list ends with the total row.
        QCOMPARE(shown(g, {2, 6, 7, 12}).mid(1), rows);
    }

    void nothingFoundLeavesTheHeading()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        FlexGrid g;
        TimeStock::setupGrid(g, 0, 0, false);
        // Nothing matches, so only the heading remains and no total row is added.
        QVERIFY(TimeStock::fill(db.connection(), g, " and 1=0", false));
        QCOMPARE(g.rows(), 1);
    }

    // 包含 finds the same rows on both backends: a backslash is a plain character (the server's
    // like would read it as an escape), and letters fold in every script (SQLite's own like
    // folds ASCII only); an over-long value is refused by name before any SQL.
    void containsAgreesOnBothBackends_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("backslash") << "物料名称"
                                   << "M8\\M10" << QStringList{"A01"};
        QTest::newRow("Greek, other case") << "规格型号"
                                           << "Δ3MM" << QStringList{"B01"};
        QTest::newRow("Latin, other case") << "规格型号"
                                           << "m8" << QStringList{"A01"};
        QTest::newRow("percent is a wildcard") << "物料名称"
                                               << "M8%螺" << QStringList{"A01"};
        QTest::newRow("dotted capital I") << "物料名称"
                                          << "istanbul" << QStringList{"A01"};
    }
    void containsAgreesOnBothBackends()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, items);
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // A01's name is given a backslash, Latin letters and a dotted capital I, so every data row
        // can match A01 through it.
        QVERIFY(db.connection().execute("update icitem set fname='M8\\M10螺栓İSTANBUL' where fnumber='A01'"));
        ConditionRow row;
        // Cells are indexed from 1 and column 0 is unused. The caption goes in 2, the operator
        // caption in 5 and the value in 7; columns 3 and 4 are set directly afterwards.
        const QStringList cols{"", "与", field, "", "", "包含", "", value};
        for (int i = 1; i < cols.size(); ++i)
            row.col[size_t(i)] = cols[i];
        row.col[3] = field == "物料名称" ? "fItemName" : "fmodel";
        row.col[4] = "2";
        const SeekResult seek = buildSeekSQL({row});
        QCOMPARE(seek.error, QString());
        FlexGrid g;
        TimeStock::setupGrid(g, 0, 0, false);
        // The closing parenthesis is appended because the built text leaves its group open, as the
        // " and ( fqty3 >0" input below also shows.
        QVERIFY(TimeStock::fill(db.connection(), g, seek.text + ")", false));
        QStringList got;
        // Heading and total are skipped, and each code is kept once because an item can appear in
        // several warehouse rows.
        for (int r = 1; r < g.rows() - 1; ++r)
            if (!got.contains(g.text(r, 2)))
                got << g.text(r, 2);
        QCOMPARE(got, items);

        // One character over maxConditionValueLength is refused during building, and the error
        // names the field caption.
        row.col[7] = QString(maxConditionValueLength + 1, u'x');
        QVERIFY(buildSeekSQL({row}).error.contains(field));
    }

    void conditionWithRightsAndItsLimit()
    {
        FixtureDb db(QStringLiteral("sample"));
        QVERIFY(db.ok());
        // Only the rights row with 3 in its second column shows up in the expected condition
        // below; the row with 4 adds nothing to it.
        QVERIFY(db.connection().execute(
            "insert into tblUserItemNumber values (5, 3, 'A', 'A'), (5, 4, 'Z', 'Z')"));
        // The open group passed in is closed first, then the rights are added as their own group.
        auto text = TimeStock::condition(db.connection(), " and ( fqty3 >0", "5");
        QVERIFY(text);
        QCOMPARE(text.value(),
                 QStringLiteral(" and ( fqty3 >0) and ((( fItemNumber>='A' and fItemNumber<='A' )  "
                                "or fItemNumber like 'A%' or  fItemNumber like 'A%' ) )"));
        // An empty condition for user "0" stays empty.
        QCOMPARE(TimeStock::condition(db.connection(), "", "0").value(), QString());
        FlexGrid g;
        TimeStock::setupGrid(g, 0, 0, false);
        // 1001 characters exceed the 1000-character limit, so fill refuses the condition and its
        // error names the limit.
        const DbStatus tooLong = TimeStock::fill(db.connection(), g, QString(1001, u' '), false);
        QVERIFY(!tooLong);
        QVERIFY(tooLong.error().description().contains("1000"));
        QCOMPARE(
            TimeStock::orderClause(TimeStock::Order::ByStock),
            QStringLiteral(" order by fStockname,fItemNumber,fDefaultUnitName,fStockPlaceNumber,fbatchno"));
    }
};

QTEST_GUILESS_MAIN(tst_TimeStock)
#include "tst_timestock.moc"
