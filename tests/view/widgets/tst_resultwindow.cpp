// What every result window offers beyond its report: copy, select all, find,
// and the count and sum of the selected cells in the status bar.
#include "controls/widgets/flexgridview.h"
#include "fixturereport.h"
#include "view/widgets/chartwindow.h"
#include "view/widgets/gridfindbar.h"
#include "view/widgets/resultwindow.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

class tst_ResultWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyFindAndSum()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        ResultWindow w(fixture.report->context(), ResultWindow::Config::named("testResult", "测试"));
        // w lives on the stack, so closing it must not delete it as well; the same setting recurs
        // in each test that closes a stack window.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        FlexGrid &g = w.grid();
        g.setCols(4);
        // Column 0 stays hidden, so each added row starts with an empty cell and only columns 1 to
        // 3 carry headings (row 0) and data.
        g.setColHidden(0, true);
        g.setText(0, 1, "客户代码");
        g.setText(0, 2, "客户名称");
        g.setText(0, 3, "余额");
        g.addRow({"", "01.001", "甲公司", "1234.5"});
        g.addRow({"", "01.002", "乙公司", "10"});
        g.addRow({"", "02.001", "丙公司", "0.25"});
        // The format shows 1234.5 as 1,234.50 and 10 as 10.00; the copied text checked below
        // expects these displayed forms, not the raw values.
        g.setColFormat(3, "#,##0.00");
        // gridFilled is called once the grid is filled; called again later, it also drops the
        // selection and the current cell.
        w.gridFilled();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        w.vsf1->setCurrentCell(1, 1);
        // The block from row 1, column 1 to row 3, column 3 is 3 rows by 3 visible columns, so the
        // count is 9. The sum 1,244.75 is the three balances 1234.5 + 10 + 0.25, so the code and
        // name cells add nothing to it.
        w.vsf1->extendSelection(3, 3);
        QCOMPARE(w.selectionText(), QStringLiteral("计数：9  求和：1,244.75"));
        // The copy leaves out hidden column 0 and puts the heading row before the selected rows,
        // with cells tab-separated and rows ending in a newline.
        w.findChild<QAction *>("MenuCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("客户代码\t客户名称\t余额\n" // every row: the headings come along
                                "01.001\t甲公司\t1234.50\n01.002\t乙公司\t10.00\n02.001\t丙公司\t0.25\n"));

        // QTRY_VERIFY is used for the focus because the find box may get focus only after further
        // events are processed.
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(w.findBar->isVisible());
        QTRY_VERIFY(w.findBar->findText->hasFocus());
        w.findBar->findText->setText("乙"); // typed Chinese arrives as text
        // Return in the find box searches. 乙 first appears in 乙公司 at row 2, column 2, which
        // becomes the current cell.
        QTest::keyClick(w.findBar->findText, Qt::Key_Return);
        QCOMPARE(w.vsf1->currentRow(), 2);
        QCOMPARE(w.vsf1->currentCol(), 2);
        // With a single cell selected, the status text is empty rather than a count of 1.
        QCOMPARE(w.selectionText(), QString()); // one cell: nothing to add up
        w.findBar->findText->setText("丁公司");
        QTest::keyClick(w.findBar->findText, Qt::Key_Return);
        // A failed search reports the text in the status label and leaves the current cell where
        // the last match put it.
        QCOMPARE(w.findBar->status->text(), QStringLiteral("找不到“丁公司”"));
        QCOMPARE(w.vsf1->currentRow(), 2);

        // A refill forgets the block and what it added up.
        w.vsf1->selectAll();
        // selectAll is made first, so the empty text after the refill shows the refill cleared it.
        QVERIFY(!w.selectionText().isEmpty());
        w.gridFilled();
        QCOMPARE(w.selectionText(), QString());
        // After the refill no row is current (-1), not row 1.
        QCOMPARE(w.vsf1->currentRow(), -1);
        w.close();
    }

    // 图表 draws from the window's grid; the chart goes out as a PNG headed by the title and criteria.
    void chartFromTheGrid()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        auto config = ResultWindow::Config::named("testResult", "库存");
        // The chart kind is set on the config before the window is built; with it the window is
        // expected to offer a Chart button.
        config.chart = int(ChartWindow::Kind::StockLevels);
        ResultWindow w(fixture.report->context(), config);
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        FlexGrid &g = w.grid();
        g.setCols(8);
        const QStringList headings{"",         "存货代码", "存货名称及规格型号", "批次号",
                                   "最低库存", "最高库存", "实存数量",           "基本计量单位"};
        for (int c = 0; c < 8; ++c)
            g.setText(0, c, headings[c]);
        // One stock row: minimum 10, maximum 100, actual 5, below its minimum.
        g.addRow({"", "A01", "螺栓 M8", "", "10", "100", "5", "个"});
        w.gridFilled();
        // The criteria line is set after filling; the exported picture is expected to carry it
        // above the chart.
        w.setCriteriaLine(QStringLiteral("物料：A01 至 B01"));
        w.show();
        QVERIFY(w.button("Chart"));
        w.button("Chart")->trigger();
        auto *chart = qobject_cast<ChartWindow *>(w.chartWindow());
        QVERIFY(chart && chart->isVisible());
        // One grid gives one chart tab.
        QCOMPARE(chart->tabs->count(), 1);
        QTemporaryDir dir;
        // The path is given without a suffix, and the saved file is read back as 库存.png, so the
        // export adds ".png".
        QVERIFY(chart->exportPng(dir.filePath("库存")));
        const QImage saved(dir.filePath("库存.png"));
        QVERIFY(!saved.isNull() && saved.width() > 100);
        // Text above the chart: the strip over the chart's own picture is not blank.
        const int chartHeight = chart->tabs->currentWidget()->grab().height();
        QVERIFY(saved.height() > chartHeight);
        int dark = 0;
        // Counts pixels darker than mid-gray (below 128) in the strip above the chart's height.
        // More than 50 means text was drawn there, not an empty margin.
        for (int y = 0; y < saved.height() - chartHeight; ++y)
            for (int x = 0; x < saved.width(); ++x)
                dark += qGray(saved.pixel(x, y)) < 128;
        QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
        w.close();
    }

    // A window opens no larger than its screen holds, and again at the size and place it was left.
    void windowsFitTheScreenAndKeepTheirPlace()
    {
        QTemporaryDir folder;
        FixtureReport fixture(QStringLiteral("sample"), [&](MemorySettingsStore &store) {
            // The app path setting points at a temporary folder, so files the windows write under
            // it do not outlive the test.
            store.setValue("TallowStock", "SystemSetup", "gAppPath", folder.path());
        });
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        // The offscreen screen must be smaller than 1100 by 640 in at least one direction;
        // otherwise the fit check below would pass even for a window that ignores the screen.
        QVERIFY(room.width() < 1100 || room.height() < 640); // the offscreen screen is smaller than wanted
        {
            ResultWindow w(fixture.report->context(), ResultWindow::Config::named("placeTest", "测试"));
            w.setAttribute(Qt::WA_DeleteOnClose, false);
            // The size is checked before show, at construction.
            QVERIFY(w.width() <= room.width() && w.height() <= room.height());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.resize(500, 380);
            w.move(30, 20);
            // Leaving the block destroys w after close; a later window named "placeTest" is
            // expected to open at 500 by 380.
            w.close();
        }
        ResultWindow again(fixture.report->context(), ResultWindow::Config::named("placeTest", "测试"));
        again.setAttribute(Qt::WA_DeleteOnClose, false);
        // The saved size is already applied before show.
        QCOMPARE(again.size(), QSize(500, 380));
        ResultWindow other(fixture.report->context(), ResultWindow::Config::named("otherTest", "测试"));
        other.setAttribute(Qt::WA_DeleteOnClose, false);
        // Another window name does not pick up the size stored for "placeTest".
        QVERIFY(other.size() != QSize(500, 380));
    }

    // The highest margin stands on top of its chart, and the picture carries the whole criteria line.
    void marginsChartReadsFromTheTop()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        // One heading row and five columns; the keys name the columns, and the chart reads the
        // item code, name and margin from them.
        FlexGrid g(1, 5);
        const char *keys[] = {"", "fItemNumber", "fItemName", "fAmount1", "margin"};
        for (int c = 0; c < 5; ++c)
            g.setColKey(c, QString::fromLatin1(keys[c]));
        // Margins 0.10, 0.30 and 0.20: ordered from lowest to highest this gives A01, B01, A02.
        g.addRow({"", "A01", "螺栓", "100", "0.10"});
        g.addRow({"", "A02", "螺母", "100", "0.30"});
        g.addRow({"", "B01", "钢板", "100", "0.20"});
        // Each call creates a new ChartWindow that the caller owns, here through unique_ptr.
        const auto open = [&](const QString &criteria) {
            return new ChartWindow(fixture.report->context(), ChartWindow::Kind::Margins, g,
                                   QStringLiteral("销售毛利润统计表"), 0, criteria);
        };
        std::unique_ptr<ChartWindow> chart(open(QStringLiteral("日期：2026-11-01 至 2026-11-30")));
        auto *view = qobject_cast<QChartView *>(chart->tabs->currentWidget());
        QVERIFY(view);
        auto *axis = qobject_cast<QBarCategoryAxis *>(view->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(axis);
        // On the vertical category axis the last category is drawn at the top, so the highest
        // margin, A02 at 0.30, must come last and the lowest, A01, first.
        QCOMPARE(axis->categories().last(), QStringLiteral("A02 螺母")); // drawn at the top
        QCOMPARE(axis->categories().first(), QStringLiteral("A01 螺栓"));

        QString longCriteria = QStringLiteral("日期：2026-11-01 至 2026-11-30　");
        for (int i = 0; i < 12; ++i)
            longCriteria += QStringLiteral("客户：01.01.%1 至 02.%1　").arg(i, 3, 10, QChar(u'0'));
        longCriteria += QStringLiteral("单据状态：已审核");
        std::unique_ptr<ChartWindow> filtered(open(longCriteria));
        // A taller picture with the long line means the criteria wrapped onto more lines and were
        // not cut to one.
        QVERIFY2(filtered->picture().height() > chart->picture().height(), "the criteria line was cut");
    }

    // The receivables aging's chart names each customer group as the book does.
    void agingChartNamesTheGroups()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        CriteriaDialog *dialog = fixture.report->ensureDialog(ReportKey::MoneyAge);
        QVERIFY(dialog);
        // A false return from setControl is taken as success here.
        QVERIFY(!dialog->setControl(QStringLiteral("DTPicker1"), QStringLiteral("2026-12-15")));
        // Clicking OK runs the report and fills its result window.
        dialog->cmdXPOK->click();
        auto *aging = qobject_cast<ResultWindow *>(dialog->resultWindow());
        QVERIFY(aging);
        aging->showChart();
        auto *chart = qobject_cast<ChartWindow *>(aging->chartWindow());
        QVERIFY(chart);
        auto *view = qobject_cast<QChartView *>(chart->tabs->widget(0));
        QVERIFY(view);
        auto *axis = qobject_cast<QBarCategoryAxis *>(view->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(axis);
        // Categories are expected as the group code, a space, then the name, as in "01.01 上海".
        QVERIFY2(axis->categories().contains(QStringLiteral("01.01 上海")),
                 qPrintable(axis->categories().join(u'|')));
    }

    // The keyboard alone: the dialog starts in its first field, Tab reaches 确定 and Enter runs, the
    // grid has the cursor, Down and Enter open the row's detail; the toolbar's actions have keys shown in
    // a menu, and Shift+F10 opens the grid's menu with the detail, copy and export.
    void theKeyboardAlone()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        CriteriaDialog *dialog = fixture.report->ensureDialog(ReportKey::InOutSum);
        QVERIFY(dialog);
        QVERIFY(!dialog->setControl(QStringLiteral("DTPicker1"), QStringLiteral("2026-12-10")));
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Events are processed once after showing, so the dialog has set its tab order and first
        // field before focus is checked.
        QCoreApplication::processEvents(); // the tab order and the first field are set once shown
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("DTPicker1"));
        // Tab is pressed at most 20 times, so a tab order that never reaches 确定 fails the check
        // below instead of looping forever.
        for (int i = 0; i < 20 && QApplication::focusWidget() != dialog->cmdXPOK; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        auto *summary = qobject_cast<ResultWindow *>(dialog->resultWindow());
        QVERIFY(summary && summary->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(summary));
        // After the report runs, its grid, not a toolbar or the dialog, holds the keyboard focus.
        QCOMPARE(QApplication::focusWidget(), summary->vsf1);

        QAction *refresh = summary->button(QStringLiteral("Refresh"));
        QCOMPARE(refresh->shortcut(), QKeySequence(Qt::Key_F5));
        auto *view = summary->findChild<QMenu *>(QStringLiteral("MenuView"));
        QVERIFY(view && view->actions().contains(refresh));
        QCOMPARE(summary->findChild<QAction *>(QStringLiteral("MenuPreview"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_F2));

        QStringList offered;
        // The timer is queued before the key press so it runs once the popup is up. It records
        // every non-separator item and closes the menu so the test goes on.
        QTimer::singleShot(0, [&offered] {
            if (QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : menu->actions())
                    if (!a->isSeparator())
                        offered << a->text();
                menu->close();
            }
        });
        // Down moves to the first data row, whose item code is A01.
        QTest::keyClick(summary->vsf1, Qt::Key_Down);
        QTest::keyClick(summary->vsf1, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(offered, (QStringList{"打开明细", "复制", "全选", "导出到Excel"}));

        QTest::keyClick(summary->vsf1, Qt::Key_Return);
        CriteriaDialog *detailDialog = fixture.report->dialogOf(ReportKey::GoodsInOutDetail);
        QVERIFY(detailDialog);
        auto *detail = qobject_cast<ResultWindow *>(detailDialog->resultWindow());
        QVERIFY(detail && detail->isVisible());
        // Return opens the detail report for the current row; its dialog gets the row's code A01
        // as its first code criterion.
        QCOMPARE(detailDialog->criteria().value(QStringLiteral("txt(0)")), QStringLiteral("A01"));
        // Opening the detail must raise no message.
        QVERIFY(fixture.messenger->messages.isEmpty());
        detail->close();
        summary->close();
    }

    // A code longer than a report takes stays as typed, and 确定 says so instead of running.
    void aLongCodeIsRefusedNotCut()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        CriteriaDialog *dialog = fixture.report->ensureDialog(ReportKey::InOutSum);
        QVERIFY(dialog);
        dialog->show();
        // 41 characters, one more than the 40 the message names as the field's limit.
        const QString code = QString(41, u'码');
        // insert() behaves as a paste; a box with a length limit would cut the text, and the check
        // below shows it was kept whole.
        dialog->codeBox(0)->insert(code); // as a paste: a box with a length limit would cut it
        QCOMPARE(dialog->codeBox(0)->text(), code);
        dialog->cmdXPOK->click();
        // The refusal gives exactly one message, naming the limit and the length found.
        QCOMPARE(fixture.messenger->messages.size(), 1);
        QVERIFY2(fixture.messenger->messages.first().text.contains(
                     QStringLiteral("物料代码（从）最多 40 个字符，这里有 41 个")),
                 qPrintable(fixture.messenger->messages.first().text));
        // The report did not run: either no result window exists or it stays hidden.
        QVERIFY(!dialog->resultWindow() || !dialog->resultWindow()->isVisible());
        dialog->codeBox(0)->setText(QString(40, u'码'));
        dialog->cmdXPOK->click();
        // At exactly 40 characters no new message comes, and the report runs.
        QCOMPARE(fixture.messenger->messages.size(), 1);
        QVERIFY(dialog->resultWindow() && dialog->resultWindow()->isVisible());
        dialog->resultWindow()->close();
    }
};

QTEST_MAIN(tst_ResultWindow)
#include "tst_resultwindow.moc"
