/*
 * GUI tests for FlexGridView on a real window. The first test fills 100000 rows with column 0
 * hidden and checks that arrow, Ctrl+End, Ctrl+Home and PageDown move the current cell, that the
 * vertical scroll bar follows, and that resetPosition clears the current row. The second test
 * drags the right edge of column 0 and expects exactly one columnResized signal and a wider width
 * stored in the grid.
 */
#include "controls/flexgridview.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace tallow;

class tst_FlexGridView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysMoveTheCurrentCellAndScroll()
    {
        FlexGrid grid(1, 4);
        // The large row count gives the scroll bar a long range, so moving to either end must
        // visibly scroll.
        for (int i = 0; i < 100000; ++i)
            grid.addItem(QStringLiteral("\t%1\t物料%1\t%2").arg(i).arg(i * 1.5));
        grid.setColHidden(0, true);
        FlexGridView view;
        view.resize(600, 400);
        view.setGrid(&grid);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.currentRow(), 2); // from the first data row on, one down
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(view.currentRow(), grid.rows() - 1);
        // Ctrl+End goes to the last row and to column 3, the last column.
        QCOMPARE(view.currentCol(), 3);
        QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view.currentRow(), 1);
        // Ctrl+Home lands on column 1 because column 0 is hidden.
        QCOMPARE(view.currentCol(), 1); // the hidden column is passed over
        QCOMPARE(view.verticalScrollBar()->value(), 0);
        QTest::keyClick(&view, Qt::Key_PageDown);
        // PageDown moves by a screenful, which at this height is more than five rows.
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
        view.resize(600, 300);
        view.setGrid(&grid);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy resized(&view, &FlexGridView::columnResized);
        // Widths are stored in 1/1440 inch; converting with the view's logical DPI gives the pixel
        // x of column 0's right edge, where the press starts the drag.
        const int edge = qRound(1500 * view.logicalDpiX() / 1440.0);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(edge, 5));
        // The move reports the left button as held, so the view treats it as a drag and not a
        // hover.
        QMouseEvent move(QEvent::MouseMove, QPointF(edge + 50, 5),
                         view.viewport()->mapToGlobal(QPointF(edge + 50, 5)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(edge + 50, 5));
        QCOMPARE(resized.count(), 1);
        QCOMPARE(resized.at(0).at(0).toInt(), 0);
        // Dragging 50 pixels right writes a larger width back into the grid, not only into the
        // view.
        QVERIFY(grid.colWidth(0) > 1500);
    }
};

QTEST_MAIN(tst_FlexGridView)
#include "tst_flexgridview.moc"
