#include "controls/widgets/flexgridview.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace tallow;

namespace {
void showOn(FlexGridView &view, FlexGrid &grid, QSize size)
{
    view.resize(size);
    view.setGrid(&grid);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}
} // namespace

class tst_FlexGridView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysMoveTheCurrentCellAndScroll()
    {
        FlexGrid grid(1, 4);
        for (int i = 0; i < 100000; ++i)
            grid.addItem(QStringLiteral("\t%1\t物料%1\t%2").arg(i).arg(i * 1.5));
        grid.setColHidden(0, true);
        FlexGridView view;
        showOn(view, grid, QSize(600, 400));
        if (QTest::currentTestFailed())
            return;
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.currentRow(), 1); // without a current row, onto the first data row
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.currentRow(), 2);
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(view.currentRow(), grid.rows() - 1);
        QCOMPARE(view.currentCol(), 3);
        QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view.currentRow(), 1);
        QCOMPARE(view.currentCol(), 1); // the hidden column is passed over
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QTest::keyClick(&view, Qt::Key_PageDown);
        QVERIFY(view.currentRow() > 5);
        // A refill starts over: top left, no current row.
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        view.resetPosition();
        QCOMPARE(view.currentRow(), -1);
        QCOMPARE(view.verticalScrollBar()->value(), 0);
    }

    void dragResizesAColumn()
    {
        FlexGrid grid(1, 3);
        grid.addItem("a\tb\tc");
        for (int c = 0; c < 3; ++c)
            grid.setColWidth(c, 1500);
        FlexGridView view;
        showOn(view, grid, QSize(600, 300));
        if (QTest::currentTestFailed())
            return;
        QSignalSpy resized(&view, &FlexGridView::columnResized);
        const int edge = qRound(1500 * view.logicalDpiX() / 1440.0);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(edge, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(edge + 50, 5),
                         view.viewport()->mapToGlobal(QPointF(edge + 50, 5)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(edge + 50, 5));
        QCOMPARE(resized.count(), 1);
        QCOMPARE(resized.at(0).at(0).toInt(), 0);
        QVERIFY(grid.colWidth(0) > 1500);
    }

    // Shift extends a block from the clicked cell; Ctrl+C puts it on the
    // clipboard for a spreadsheet; Ctrl+A takes every cell without scrolling.
    void blocksAreSelectedAndCopied()
    {
        FlexGrid grid(1, 3);
        grid.setText(0, 1, "名称");
        grid.setText(0, 2, "金额");
        for (int i = 0; i < 1000; ++i)
            grid.addRow({QString(), QStringLiteral("物料%1").arg(i), QString::number(i * 1000.5)});
        grid.setColFormat(2, "#,##0.00");
        grid.setColHidden(0, true);
        FlexGridView view;
        showOn(view, grid, QSize(600, 300));
        if (QTest::currentTestFailed())
            return;
        QSignalSpy changed(&view, &FlexGridView::selectionChanged);
        view.setCurrentCell(2, 1);
        QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(view.selection(), QRect(QPoint(1, 2), QPoint(2, 3)));
        QVERIFY(changed.count() >= 3);
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("物料1\t1000.50\n物料2\t2001.00\n"));

        QTest::keyClick(&view, Qt::Key_Down); // a plain move starts over
        QCOMPARE(view.selection(), QRect(2, 4, 1, 1));

        QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(view.selection(), QRect(QPoint(0, 1), QPoint(2, 1000)));
        QCOMPARE(view.verticalScrollBar()->value(), 0);
    }

    // A double-click on a column's right edge fits it to its widest cell;
    // on a data cell it is reported (a summary opens its detail from there).
    void doubleClicks()
    {
        FlexGrid grid(1, 3);
        grid.addRow({"a", "一个相当长的物料名称，放不下", "c"});
        for (int c = 0; c < 3; ++c)
            grid.setColWidth(c, 900);
        FlexGridView view;
        showOn(view, grid, QSize(600, 300));
        if (QTest::currentTestFailed())
            return;
        QSignalSpy resized(&view, &FlexGridView::columnResized);
        QSignalSpy opened(&view, &FlexGridView::cellDoubleClicked);
        const int edge = qRound(1800 * view.logicalDpiX() / 1440.0);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(edge, 5));
        QCOMPARE(resized.count(), 1);
        QCOMPARE(resized.at(0).at(0).toInt(), 1);
        const int needed = view.fontMetrics().horizontalAdvance(grid.text(1, 1));
        const int px = qRound(grid.colWidth(1) * view.logicalDpiX() / 1440.0);
        QVERIFY2(px > needed && px < needed + 20,
                 qPrintable(QStringLiteral("%1 for %2").arg(px).arg(needed)));

        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(10, 30));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toInt(), 1);
        QCOMPARE(opened.at(0).at(1).toInt(), 0);
    }

    // Enter opens the current row as a double-click does; without a current data row it opens nothing.
    void enterOpensTheCurrentRow()
    {
        FlexGrid grid(1, 3);
        grid.addRow({"", "A01", "螺栓"});
        grid.addRow({"", "A02", "螺母"});
        FlexGridView view;
        showOn(view, grid, QSize(600, 300));
        if (QTest::currentTestFailed())
            return;
        QSignalSpy opened(&view, &FlexGridView::cellDoubleClicked);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(opened.count(), 0);
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Enter);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toInt(), 2);
        QCOMPARE(opened.at(0).at(1).toInt(), 1);
    }

    // A screen reader reads a table: the shown columns under their headings, cells as shown, the total
    // row marked, the current cell focused and the selected block selected.
    void aScreenReaderReadsATable()
    {
        FlexGrid grid(2, 4);
        grid.setFixedRows(2);
        const QStringList headings[] = {{"", "物料", "收入", "收入"}, {"", "代码", "数量", "金额"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                grid.setText(r, c, headings[r][c]);
        grid.setColHidden(0, true);
        grid.setColKind(3, ColumnKind::Number);
        grid.setColFormat(3, QStringLiteral("#,##0.00"));
        grid.addRow({"7", "A01", "5", "1234.5"});
        grid.addRow({"8", "A02", "2", "10"});
        grid.addRow({"", "合计", "7", "1244.5"});
        grid.setSummaryRow(4);
        FlexGridView view;
        showOn(view, grid, QSize(600, 300));
        if (QTest::currentTestFailed())
            return;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Table);
        QAccessibleTableInterface *table = face->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 3); // the hidden key column is left out
        QCOMPARE(table->columnDescription(0), QStringLiteral("物料/代码"));
        QCOMPARE(table->columnDescription(2), QStringLiteral("收入/金额"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("A01"));
        QCOMPARE(table->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("1,234.50"));
        QCOMPARE(table->cellAt(0, 2)->role(), QAccessible::Cell);
        QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Description), QStringLiteral("合计行"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Description), QString());
        // The headings come first among the children, as column headers.
        QCOMPARE(face->childCount(), 12);
        QCOMPARE(face->child(1)->role(), QAccessible::ColumnHeader);
        QCOMPARE(face->child(1)->text(QAccessible::Name), QStringLiteral("收入/数量"));
        QCOMPARE(face->indexOfChild(table->cellAt(1, 2)), 8);
        QCOMPARE(face->child(8)->text(QAccessible::Name), QStringLiteral("10.00"));
        QVERIFY(face->child(4)->rect().intersects(QRect(view.mapToGlobal(QPoint(0, 0)), view.size())));

        view.setFocus();
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Down);
        QAccessibleInterface *focused = face->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("A02"));
        QVERIFY(focused->state().focused);
        QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(table->selectedCellCount(), 2);
        QCOMPARE(table->selectedRows(), QList<int>{1});
        QVERIFY(table->cellAt(1, 1)->tableCellInterface()->isSelected());
        QVERIFY(!table->cellAt(0, 1)->tableCellInterface()->isSelected());

        // Filled anew with fewer rows: no cell of the old rows is read.
        grid.clearRows(2);
        grid.addRow({"9", "B01", "1", "1"});
        view.gridChanged();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("B01"));
        QVERIFY(!table->cellAt(2, 0));
    }

    // Under a dark palette the grid is dark too, and a row the report marks with a light colour of its
    // own is still written in a colour that reads on it.
    void darkPaletteKeepsTheMarksReadable()
    {
        FlexGrid grid(1, 3);
        grid.setText(0, 1, "代码");
        grid.setText(0, 2, "数量");
        grid.addRow({"", "A01", "5"});
        grid.addRow({"", "合计", "5"});
        grid.setRowBackColor(2, GridColor(255, 255, 192)); // a total's light mark
        FlexGridView view;
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(50, 50, 50));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        view.setPalette(dark);
        showOn(view, grid, QSize(400, 200));
        if (QTest::currentTestFailed())
            return;
        const QImage shot = view.viewport()->grab().toImage();
        const int rowH = qRound(FlexGrid::defaultRowHeight * view.logicalDpiY() / 1440.0);
        // The darkest and the lightest grey in a row's left half: its text against its cells.
        const auto greys = [&](int row) {
            int least = 255, most = 0;
            for (int y = row * rowH + 2; y < (row + 1) * rowH - 2; ++y)
                for (int x = 2; x < shot.width() / 2; ++x) {
                    least = std::min(least, qGray(shot.pixel(x, y)));
                    most = std::max(most, qGray(shot.pixel(x, y)));
                }
            return std::pair{least, most};
        };
        QVERIFY2(qGray(shot.pixel(shot.width() - 5, rowH + rowH / 2)) < 80, "a data cell is not dark");
        QVERIFY2(qGray(shot.pixel(shot.width() - 5, rowH / 2)) < 100, "the heading is not dark");
        QVERIFY2(greys(1).second > 150, "the row's text does not read on the dark cell");
        QVERIFY2(greys(2).first < 80, "the total's text does not read on its light mark");
    }

    // A merged heading whose start is scrolled off keeps its caption in view.
    void mergedHeadingStaysReadable()
    {
        FlexGrid grid(1, 9);
        for (int c = 0; c < 9; ++c) {
            grid.setText(0, c, c >= 2 ? QStringLiteral("出库") : QStringLiteral("列%1").arg(c));
            grid.setColWidth(c, 1500);
        }
        grid.setMergeRow(0, true);
        grid.addRow({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        FlexGridView view;
        view.setGrid(&grid);
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int colPx = qRound(1500 * view.logicalDpiX() / 1440.0);
        view.horizontalScrollBar()->setValue(
            2 * colPx); // the span (7 columns) starts at the left edge, its centre is off
        const QImage shot = view.viewport()->grab().toImage();
        const int headingH = qRound(300 * view.logicalDpiY() / 1440.0);
        int dark = 0;
        for (int y = 2; y < headingH - 2; ++y)
            for (int x = 0; x < shot.width(); ++x)
                dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(dark > 10, "the heading text is not in view");
    }
};

QTEST_MAIN(tst_FlexGridView)
#include "tst_flexgridview.moc"
