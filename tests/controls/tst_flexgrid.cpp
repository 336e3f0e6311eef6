#include "controls/flexgrid.h"
#include "controls/numberformat.h"

#include <QTest>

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
        QTest::newRow("short") << "\t合计" << QStringList{"", "合计", ""};
        QTest::newRow("long") << "a\tb\tc\td\te" << QStringList{"a", "b", "c"};
        QTest::newRow("newline in a value") << "a\tb\nc\td" << QStringList{"a", "b c", "d"};
    }
    void addItemFitsTheLineToTheColumns()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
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
        QTest::newRow("tab in a name")
            << QStringList{"上海中联\t机械", "180000", "1"} << QStringList{"上海中联 机械", "180000", "1"};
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
        g.setColFormat(2, "#,###0.##");
        QCOMPARE(g.shownText(1, 2), QStringLiteral("1,234.5"));
        g.setText(0, 2, "1234.5");
        QCOMPARE(g.shownText(0, 2), QStringLiteral("1234.5")); // fixed rows are not formatted
        QCOMPARE(g.text(5, 0), QString());
        g.setCols(4);
        QCOMPARE(g.rowTexts(1), (QStringList{"", "中文 值", "1234.5", ""}));
        g.setCols(2);
        QCOMPARE(g.rowTexts(1), (QStringList{"", "中文 值"}));
        QCOMPARE(g.colWidth(1), 0);
    }

    void rowsAndTheirStyles()
    {
        FlexGrid g(1, 3);
        for (int i = 1; i <= 3; ++i)
            g.addItem(QStringLiteral("\t%1\t%2").arg(i).arg(i * 1.5));
        g.setRowBackColor(2, GridColor(233, 233, 180));
        g.setCellBackColor(2, 0, GridColor(255, 0, 0));
        QCOMPARE(g.backColor(2, 1), GridColor(233, 233, 180));
        QCOMPARE(g.backColor(2, 0), GridColor(255, 0, 0));
        QVERIFY(!g.backColor(1, 1).isValid());
        QCOMPARE(g.sum(2, 1, 3), 9.0);
        QCOMPARE(g.sum(2, 1, 3, {2}), 6.0); // a subtotal row left out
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
        QTest::newRow("100,000 cents") << QStringList(100000, "0.01") << "1000";
        QTest::newRow("millions of cents") << (QStringList(40000, "926866.35") << "0.02") << "37074654000.02";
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
        g.setBorder(0, 1, GridColor(160, 160, 164), true, true, true, false, true, false);
        const RowBorder *first = g.rowBorder(0);
        const RowBorder *second = g.rowBorder(1);
        QVERIFY(first && second);
        QVERIFY(first->top && first->left && first->innerVertical && !first->bottom);
        QVERIFY(!second->top && !second->bottom && second->right);
        QVERIFY(!g.rowBorder(2));
    }
};

QTEST_GUILESS_MAIN(tst_FlexGrid)
#include "tst_flexgrid.moc"
