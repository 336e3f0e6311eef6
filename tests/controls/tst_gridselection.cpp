/*
 * Tests for GridSelection's static helpers on a small sales grid: copying a block as text,
 * counting and adding a block, and searching for text. The sales() grid has a heading row, two
 * items and a total row marked as a summary row. Column 0 holds a hidden key, and the money and
 * quantity columns carry formats, so each helper can be checked against hidden columns, headings,
 * formats and the total row.
 */
#include "controls/gridselection.h"

#include <QTest>

using namespace tallow;

namespace {
// 代码 | 名称 | 数量 (number) | 金额 (money), column 0 hidden; two items and a total.
FlexGrid sales()
{
    FlexGrid g(1, 5);
    for (int c = 0; c < 5; ++c)
        g.setText(0, c, QStringList{"k", "代码", "名称", "数量", "金额"}[c]);
    g.addRow({"", "001", "螺栓", "1200", "12345.5"});
    g.addRow({"", "A02", "螺母 m8", "-3", "0.25"});
    g.addRow({"", "", "合计", "1197", "12345.75"});
    // Row 3 is marked as a summary row, which the summary tests expect to be neither counted nor
    // added.
    g.setSummaryRow(3);
    g.setColHidden(0, true);
    g.setColFormat(3, "#,###0.##");
    g.setColFormat(4, "#,##0.00");
    return g;
}
} // namespace

class tst_GridSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyText_data()
    {
        QTest::addColumn<QRect>("block");
        QTest::addColumn<QString>("text");
        // QRect takes column, row, width, height; cell (row 1, column 4) is shown as 12,345.50 and
        // is copied with its two decimals but without the grouping commas.
        QTest::newRow("one cell, number without separators")
            << QRect(4, 1, 1, 1) << QStringLiteral("12345.50\n");
        // Codes such as 001 are copied as written, not read as the number 1.
        QTest::newRow("block: shown texts, codes kept")
            << QRect(1, 1, 3, 2) << QStringLiteral("001\t螺栓\t1200\nA02\t螺母 m8\t-3\n");
        // Rows 1 to 3 are every data row, so the copy starts with the headings; column 0 is in the
        // block but hidden and does not appear.
        QTest::newRow("whole columns bring their headings, hidden column left out")
            << QRect(0, 1, 4, 3)
            << QStringLiteral("代码\t名称\t数量\n001\t螺栓\t1200\nA02\t螺母 m8\t-3\n\t合计\t1197\n");
    }
    void copyText()
    {
        QFETCH(QRect, block);
        QFETCH(QString, text);
        QCOMPARE(GridSelection::copyText(sales(), block), text);
    }

    void summary_data()
    {
        QTest::addColumn<QRect>("block");
        QTest::addColumn<QString>("text");
        QTest::newRow("single cell says nothing") << QRect(3, 1, 1, 1) << QString();
        // The code cells are counted, but no sum is shown for them.
        QTest::newRow("codes are counted, not added") << QRect(1, 1, 1, 2) << QStringLiteral("计数：2");
        // The count is 4 cells, and the sum is 1200 − 3 + 12345.5 + 0.25 = 13,542.75.
        QTest::newRow("quantities and amounts")
            << QRect(3, 1, 2, 2) << QStringLiteral("计数：4  求和：13,542.75");
        // Row 3, the total, is inside this block, yet the count and sum are the same as without
        // it.
        QTest::newRow("the total row is neither counted nor added")
            << QRect(3, 1, 2, 3) << QStringLiteral("计数：4  求和：13,542.75");
        QTest::newRow("headings are not figures")
            << QRect(3, 0, 1, 2) << QStringLiteral("计数：2  求和：1,200");
    }
    void summary()
    {
        QFETCH(QRect, block);
        QFETCH(QString, text);
        const FlexGrid g = sales();
        QCOMPARE(GridSelection::summaryText(GridSelection::summarize(g, block), block), text);
    }

    void tooLargeABlockIsNotAddedUp()
    {
        const FlexGrid g = sales();
        const QRect all(0, 1, 5, 3);
        // A limit of 10 is below the block's 5 × 3 = 15 cells, so the summary is marked
        // incomplete.
        const auto s = GridSelection::summarize(g, all, 10);
        QVERIFY(!s.complete);
        QCOMPARE(GridSelection::summaryText(s, all), QStringLiteral("选区过大（15 个单元格），未求和"));
    }

    void findNext_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("foundRow");
        QTest::addColumn<int>("foundCol");
        // The search starts after the current cell: from (1,1) the next "螺" is at (1,2), and from
        // (2,2) it wraps back to (1,2).
        QTest::newRow("next in the same row") << "螺" << 1 << 1 << 1 << 2;
        QTest::newRow("later row") << "螺" << 1 << 2 << 2 << 2;
        QTest::newRow("wraps round to the top") << "螺" << 2 << 2 << 1 << 2;
        // M8 finds "螺母 m8" because letters match in either case.
        QTest::newRow("letters in any case") << "M8" << 1 << 1 << 2 << 2;
        // The "k" in the heading and in row 2 is only in hidden column 0, so it is not found.
        QTest::newRow("shown only in a hidden column: not found") << "k" << 1 << 1 << -1 << -1;
        QTest::newRow("only match is the current cell: found again") << "合计" << 3 << 2 << 3 << 2;
        QTest::newRow("nothing") << "钢板" << 1 << 1 << -1 << -1;
    }
    void findNext()
    {
        QFETCH(QString, what);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, foundRow);
        QFETCH(int, foundCol);
        FlexGrid g = sales();
        // Putting "k" in a hidden cell checks that the search passes over hidden columns.
        g.setText(2, 0, "k"); // hidden key
        const auto hit = GridSelection::findNext(g, what, row, col);
        QCOMPARE(hit ? hit->first : -1, foundRow);
        QCOMPARE(hit ? hit->second : -1, foundCol);
    }
};

QTEST_GUILESS_MAIN(tst_GridSelection)
#include "tst_gridselection.moc"
