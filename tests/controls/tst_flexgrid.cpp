/*
 * Unit tests for FlexGrid. They check how a tab-separated line or a list of cells is fitted to the
 * column count, and how tabs and line breaks inside a value become spaces. They also cover column
 * formats, row and cell colours, sums that skip listed rows, and block borders. The streaming
 * tests fill a whole grid and a grid with a GridRowSink the same way, then compare what the sink
 * received row by row. Finishing a streamed fill reports Whole, or ReachedBack once the fill
 * touched a row already handed on.
 */
#include "controls/flexgrid.h"
#include "controls/numberformat.h"

#include <QTest>

#include <functional>

using namespace tallow;

class tst_FlexGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addItemFitsTheLineToTheColumns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("exact") << "a\tb\tc" << QStringList{"a", "b", "c"};
        // Too few fields are padded with empty cells, and extra fields such as d and e are
        // dropped; a newline inside a field becomes a space rather than starting a new row.
        QTest::newRow("short") << "\t合计" << QStringList{"", "合计", ""};
        QTest::newRow("long") << "a\tb\tc\td\te" << QStringList{"a", "b", "c"};
        QTest::newRow("newline in a value") << "a\tb\nc\td" << QStringList{"a", "b c", "d"};
    }
    void addItemFitsTheLineToTheColumns()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        // The grid starts with one row, the heading row 0, so the added item lands at row 1 and
        // rows() becomes 2.
        FlexGrid g(1, 3);
        g.addItem(line);
        QCOMPARE(g.rows(), 2);
        QCOMPARE(g.rowTexts(1), cells);
        for (int c = 0; c < 3; ++c)
            QCOMPARE(g.text(1, c), cells[c]);
    }

    void addRowKeepsEachCellInItsColumn_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("exact") << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"};
        QTest::newRow("short") << QStringList{"", "合计"} << QStringList{"", "合计", ""};
        QTest::newRow("long") << QStringList{"a", "b", "c", "d"} << QStringList{"a", "b", "c"};
        // A tab inside a value is turned into a space, so it cannot push the rest of the row one
        // column to the right.
        QTest::newRow("tab in a name")
            << QStringList{"上海中联\t机械", "180000", "1"} << QStringList{"上海中联 机械", "180000", "1"};
        // A "\r\n" pair becomes one space, as does a lone "\r" or "\n", giving "a b" and not "a
        // b".
        QTest::newRow("line breaks") << QStringList{"a\r\nb", "c\rd", "e\nf"}
                                     << QStringList{"a b", "c d", "e f"};
    }
    void addRowKeepsEachCellInItsColumn()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, cells);
        FlexGrid g(1, 3);
        g.addRow(given);
        GridRow row(int(given.size())); // the same cells as a fill reads them
        for (int c = 0; c < row.size(); ++c)
            row.set(c, given[c]);
        // Rows 1 and 2 must come out equal, so both addRow overloads fit cells to the columns in
        // the same way.
        g.addRow(row);
        QCOMPARE(g.rows(), 3);
        QCOMPARE(g.rowTexts(1), cells);
        QCOMPARE(g.rowTexts(2), cells);
    }

    void cellsAndColumns()
    {
        FlexGrid g(2, 3);
        g.setText(1, 1, "中文\t值");
        QCOMPARE(g.text(1, 1), QStringLiteral("中文 值"));
        g.setText(1, 2, "1234.5");
        // With this format 1234.5 is shown as 1,234.5: the thousands are grouped and the single
        // decimal is kept.
        g.setColFormat(2, "#,###0.##");
        QCOMPARE(g.shownText(1, 2), QStringLiteral("1,234.5"));
        g.setText(0, 2, "1234.5");
        QCOMPARE(g.shownText(0, 2), QStringLiteral("1234.5")); // fixed rows are not formatted
        // Reading a row past the end gives an empty string.
        QCOMPARE(g.text(5, 0), QString());
        // Widening keeps the cells and pads new columns with empty text; narrowing drops the cells
        // of the removed columns.
        g.setCols(4);
        QCOMPARE(g.rowTexts(1), (QStringList{"", "中文 值", "1234.5", ""}));
        g.setCols(2);
        QCOMPARE(g.rowTexts(1), (QStringList{"", "中文 值"}));
        // Column 1 never had a width set, so it reports 0.
        QCOMPARE(g.colWidth(1), 0);
    }

    void rowsAndTheirStyles()
    {
        FlexGrid g(1, 3);
        // Column 1 gets 1, 2, 3 and column 2 gets 1.5, 3, 4.5 across rows 1 to 3.
        for (int i = 1; i <= 3; ++i)
            g.addItem(QStringLiteral("\t%1\t%2").arg(i).arg(i * 1.5));
        g.setRowBackColor(2, GridColor(233, 233, 180));
        // The cell colour wins only in its own cell; the other cells of row 2 keep the row colour.
        g.setCellBackColor(2, 0, GridColor(255, 0, 0));
        QCOMPARE(g.backColor(2, 1), GridColor(233, 233, 180));
        QCOMPARE(g.backColor(2, 0), GridColor(255, 0, 0));
        QVERIFY(!g.backColor(1, 1).isValid());
        // The first argument is the column: 1.5 + 3 + 4.5 = 9, and leaving out row 2 gives 1.5 +
        // 4.5 = 6.
        QCOMPARE(g.sum(2, 1, 3), 9.0);
        QCOMPARE(g.sum(2, 1, 3, {2}), 6.0); // a subtotal row left out
        // One total per listed column: column 2 gives 6, column 1 gives 1 + 3 = 4, the empty
        // column 0 gives 0, and column 7, past the last column, gives 0.
        QCOMPARE(g.sums({2, 1, 0, 7}, 1, 3, {2}), (QList<double>{6.0, 4.0, 0.0, 0.0}));
        g.setRows(2);
        QCOMPARE(g.rows(), 2);
        g.addItem("\tx");
        QVERIFY(!g.backColor(2, 1).isValid()); // a dropped row takes its colour with it
    }

    void sumShowsNoBinaryNoise_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("total");
        // 100000 × 0.01 must print as 1000, and 40000 × 926866.35 + 0.02 as 37074654000.02, even
        // though adding these as doubles leaves a tiny remainder.
        QTest::newRow("100,000 cents") << QStringList(100000, "0.01") << "1000";
        QTest::newRow("millions of cents") << (QStringList(40000, "926866.35") << "0.02") << "37074654000.02";
        // Empty and non-numeric cells count as zero: 1.5 + 2.25 − 0.75 = 3.
        QTest::newRow("mixed decimals") << QStringList{"1.5", "2.25", "", "合计", "-0.75"} << "3";
        QTest::newRow("whole numbers") << QStringList{"3", "4"} << "7";
        QTest::newRow("six decimals kept") << QStringList{"0.123456", "0.000001"} << "0.123457";
    }
    // A total of figures with cents has cents: the double sum's noise is not shown.
    void sumShowsNoBinaryNoise()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, total);
        FlexGrid g(1, 1);
        for (const QString &c : cells)
            g.addRow({c});
        QCOMPARE(numberToText(g.sum(0, 1, g.rows() - 1)), total);
    }

    void bordersOfABlock()
    {
        FlexGrid g(3, 2);
        // The block covers rows 0 and 1, so each of those rows gets its own RowBorder with its
        // share of the edges.
        g.setBorder(0, 1, GridColor(160, 160, 164), true, true, true, false, true, false);
        const RowBorder *first = g.rowBorder(0);
        const RowBorder *second = g.rowBorder(1);
        QVERIFY(first && second);
        QVERIFY(first->top && first->left && first->innerVertical && !first->bottom);
        QVERIFY(!second->top && !second->bottom && second->right);
        // A row outside the block has no border record at all.
        QVERIFY(!g.rowBorder(2));
    }

    // A grid that hands its rows on: each row reaches the sink as it stood when the fill moved
    // past it, at most two rows are held, and a total below them adds up as on a whole grid.
    void handsRowsOnAsTheFillMovesPast()
    {
        struct Recorder : GridRowSink
        {
            QList<QByteArray> lines;
            QList<GridColor> colours;
            QList<bool> summaries;
            bool takeRow(const FlexGrid &grid, int row) override
            {
                // Refusing a row out of turn makes any skipped or repeated row show up as a failed
                // take.
                if (row != lines.size())
                    return false; // out of order
                lines << grid.rowLine(row);
                colours << grid.rowBackColor(row);
                summaries << grid.isSummaryRow(row);
                return true;
            }
        } sink;
        // The same fill on a whole grid and on one that hands its rows on.
        auto fill = [](FlexGrid &g, const std::function<void()> &afterRow) {
            // Only a totalled column can still be summed after its rows are handed on.
            g.setColTotalled(1, true);
            g.setText(0, 0, "名称");
            // 1.10 + 2.205 + 0.1 + 0.2 − 3 = 0.605, the total checked at the end.
            const QStringList amounts = {"1.10", "2.205", "0.1", "0.2", "-3"};
            QSet<int> subtotals;
            for (qsizetype i = 0; i < amounts.size(); ++i) {
                g.addRow({QStringLiteral("r%1").arg(i), amounts[i]});
                g.setRowBackColor(g.rows() - 1, GridColor(255, 255, 218));
                if (i == 2) { // a subtotal of the first three, left out of the total
                    // Inserted after r2, this subtotal becomes row 4; its 3.405 must not count a
                    // second time.
                    g.addRow({"小计", "3.405"});
                    g.setSummaryRow(g.rows() - 1, true);
                    subtotals << g.rows() - 1;
                }
                afterRow();
            }
            const int last = g.rows() - 1;
            g.addRow({"合计"});
            // The sum runs from row 1 to the last data row and skips row 4, so the total row holds
            // 0.605.
            g.setText(g.rows() - 1, 1, numberToText(g.sum(1, 1, last, subtotals)));
            g.setSummaryRow(g.rows() - 1);
        };
        FlexGrid whole(1, 2);
        fill(whole, [] {});
        FlexGrid streamed(1, 2);
        streamed.setRowSink(&sink);
        fill(streamed,
             [&] { QCOMPARE(sink.lines.size(), streamed.rows() - 2); }); // the last two rows are held
        // Finishing hands on the two held rows; since no handed-on row was touched, the result is
        // Whole.
        QCOMPARE(streamed.finishRows(), FlexGrid::Finished::Whole);
        QCOMPARE(sink.lines.size(), whole.rows());
        for (int r = 0; r < whole.rows(); ++r) {
            QCOMPARE(sink.lines[r], whole.rowLine(r));
            QCOMPARE(sink.colours[r], whole.rowBackColor(r));
            QCOMPARE(sink.summaries[r], whole.isSummaryRow(r));
        }
        QCOMPARE(whole.text(whole.rows() - 1, 1), "0.605");
    }

    // A fill that goes back to a row already handed on has made output that is not its grid:
    // finishing says so, whatever it tried.
    void reachingBackIsReported_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("change a row handed on") << 0;
        QTest::newRow("read a row handed on") << 1;
        QTest::newRow("sum a column not totalled") << 2;
        QTest::newRow("sum from below the first data row") << 3;
        QTest::newRow("colour a row handed on") << 4;
    }
    void reachingBackIsReported()
    {
        QFETCH(int, what);
        struct Discard : GridRowSink
        {
            bool takeRow(const FlexGrid &, int) override { return true; }
        } sink;
        FlexGrid g(1, 3);
        g.setColTotalled(1, true);
        g.setRowSink(&sink);
        // After rows 1 to 4 are added, rows 0 to 2 have gone to the sink and only rows 3 and 4 are
        // held, so row 1 is out of reach.
        for (int i = 0; i < 4; ++i)
            g.addRow({"a", "1", "2"});
        switch (what) {
        case 0:
            g.setText(1, 0, "b");
            break;
        case 1:
            // A row already handed on reads as empty, and the attempt is remembered.
            QCOMPARE(g.text(1, 0), QString());
            break;
        case 2:
            // Column 2 is not totalled, so its rows are gone once they are handed on.
            g.sum(2, 1, g.rows() - 1);
            break;
        case 3:
            // The running total covers column 1 from the first data row, so a sum starting at row
            // 2 cannot be answered from it.
            g.sum(1, 2, g.rows() - 1);
            break;
        case 4:
            g.setRowBackColor(1, GridColor(1, 2, 3));
            break;
        }
        // Four rows of 1 add up to 4 even though three of them have already left the grid.
        QCOMPARE(g.sum(1, 1, g.rows() - 1), 4.0); // the totalled column adds up all the same
        QCOMPARE(g.finishRows(), FlexGrid::Finished::ReachedBack);
    }
};

QTEST_GUILESS_MAIN(tst_FlexGrid)
#include "tst_flexgrid.moc"
