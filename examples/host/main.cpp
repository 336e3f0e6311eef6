// A host of a few lines: a window whose menu opens the component's reports. The
// component reads its session (the book, the user, decimals) from the host's
// settings store, the INI file ~/.config/TallowStock/TallowStock.ini here.
//
//     example-host            the window
//     example-host --check    creates the component, prints what it read, and quits
#include <tallowreport/clsreport.h>
#include <tallowreport/version.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TallowStock"));
    tallow::installChineseTexts(); // Qt's own buttons and calendars in Chinese too: the host's choice

    tallow::IniSettingsStore settings;
    QString error;
    std::unique_ptr<tallow::clsReport> report = tallow::clsReport::create(settings, &error);
    if (!report) {
        QTextStream(stderr) << "cannot create the component: " << error << '\n';
        return 1;
    }
    if (app.arguments().contains(QStringLiteral("--check"))) {
        QTextStream(stdout) << "TallowReport " << TALLOWREPORT_VERSION_STRING << ", title "
                            << report->messageTitle() << ", user " << report->loginUserId() << '\n';
        return 0;
    }

    QMainWindow window;
    window.setWindowTitle(report->messageTitle());
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("报表"));
    const auto add = [&](const QString &caption, bool (tallow::clsReport::*method)()) {
        QObject::connect(menu->addAction(caption), &QAction::triggered, &window, [&, method] {
            // The call returns when the criteria dialog is hidden; the result window stays open.
            (report.get()->*method)();
            window.statusBar()->showMessage(QStringLiteral("报表类型号 %1").arg(report->reportTypeId()));
        });
    };
    add(QStringLiteral("即时库存"), &tallow::clsReport::timeStock);
    add(QStringLiteral("收发存汇总表"), &tallow::clsReport::inOutSum);
    add(QStringLiteral("客户销售情况明细表"), &tallow::clsReport::customerSaleDetail);
    add(QStringLiteral("应收款账龄分析表"), &tallow::clsReport::moneyAge);
    QObject::connect(menu->addAction(QStringLiteral("即时库存（主程序的条件）")), &QAction::triggered,
                     &window, [&] {
                         QString condition = QStringLiteral("fItemNumber like '01%'");
                         qint16 type = 0;
                         report->timeStock2(condition, type); // modal; no dialog
                     });
    window.resize(480, 240);
    window.show();
    return app.exec();
}
