// A report's query that runs longer than half a second shows how many rows it
// has read and can be cancelled; the result window then keeps its rows.
#include "fixturereport.h"
#include "view/widgets/criteriadialog.h"
#include "view/widgets/reportprogress.h"
#include "view/widgets/resultwindow.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

namespace {

class QueryDialog : public CriteriaDialog
{
public:
    using CriteriaDialog::CriteriaDialog;
    using CriteriaDialog::fillResult;
};

// Fills one column with the numbers a query counts up to.
DbStatus countTo(Connection &connection, FlexGrid &grid, qint64 last)
{
    grid.setRows(1);
    grid.setCols(1);
    grid.setText(0, 0, QStringLiteral("n"));
    auto rs = connection.query(
        QStringLiteral("with recursive c(n) as (select 1 union all select n + 1 from c where n < %1) "
                       "select n from c")
            .arg(last));
    if (!rs)
        return rs.error();
    while (rs->next())
        grid.addRow({rs->text(0)});
    return rs->failed() ? DbStatus(rs->error()) : DbStatus::success();
}

} // namespace

class tst_ReportProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cancelKeepsTheRowsShown()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        ResultWindow window(fixture.report->context(), ResultWindow::Config::named("testProgress", "测试"));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QueryDialog dialog(fixture.report->context());
        QVERIFY(dialog.fillResult(&window, [](Connection &c, FlexGrid &g) { return countTo(c, g, 3); }));
        QCOMPARE(window.grid().rows(), 4);
        QVERIFY(!window.findChild<QProgressDialog *>()); // a quick query shows no progress

        // Once the progress shows and has counted rows, 取消 is pressed.
        QString seen;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, &watcher, [&] {
            auto *progress = dialog.findChild<QProgressDialog *>(QStringLiteral("ReportProgress"));
            if (!progress || !progress->isVisible() ||
                !progress->labelText().contains(QStringLiteral("已读取")))
                return;
            seen = progress->labelText();
            watcher.stop();
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        });
        watcher.start(20);
        QVERIFY(
            !dialog.fillResult(&window, [](Connection &c, FlexGrid &g) { return countTo(c, g, 200000000); }));
        QVERIFY2(seen.startsWith(QStringLiteral("正在查询……已读取 ")), qPrintable(seen));
        QCOMPARE(window.grid().rows(), 4);
        QCOMPARE(window.grid().text(3, 0), QStringLiteral("3"));
        QVERIFY(fixture.messenger->messages.isEmpty()); // a cancel is no failure to report
        QVERIFY(!dialog.findChild<QProgressDialog *>());

        // The connection serves the next query.
        QVERIFY(dialog.fillResult(&window, [](Connection &c, FlexGrid &g) { return countTo(c, g, 5); }));
        QCOMPARE(window.grid().rows(), 6);
    }

    // A refresh or drill-down runs with the dialog hidden: the progress opens over the result window,
    // centred on it, not at the screen's corner.
    void progressOpensOverTheWindowShown()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        ResultWindow window(fixture.report->context(), ResultWindow::Config::named("testProgress", "测试"));
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.setGeometry(120, 90, 560, 400); // on the 800 × 600 offscreen screen
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QueryDialog dialog(fixture.report->context());
        for (int run = 1; run <= 2; ++run) { // the second run opened at the screen's corner once
            QPoint centre;
            QRect frame;
            QWidget *owner = nullptr;
            QTimer watcher;
            connect(&watcher, &QTimer::timeout, &watcher, [&] {
                QProgressDialog *progress = nullptr;
                for (QWidget *w : QApplication::allWidgets())
                    if (w->objectName() == QLatin1String("ReportProgress") && w->isVisible())
                        progress = qobject_cast<QProgressDialog *>(w);
                if (!progress)
                    return;
                owner = progress->parentWidget();
                frame = progress->frameGeometry();
                centre = frame.center();
                watcher.stop();
                progress->cancel();
            });
            watcher.start(20);
            QVERIFY(!dialog.fillResult(&window,
                                       [](Connection &c, FlexGrid &g) { return countTo(c, g, 200000000); }));
            QCOMPARE(owner, &window);
            QVERIFY2((centre - window.frameGeometry().center()).manhattanLength() < 40,
                     qPrintable(QStringLiteral("run %1: %2,%3 in %4,%5 %6x%7 over %8,%9")
                                    .arg(run)
                                    .arg(centre.x())
                                    .arg(centre.y())
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())
                                    .arg(window.frameGeometry().center().x())
                                    .arg(window.frameGeometry().center().y())));
            QVERIFY(window.screen()->availableGeometry().contains(frame.topLeft()));
        }
        window.close();
    }
};

QTEST_MAIN(tst_ReportProgress)
#include "tst_reportprogress.moc"
