#include "controls/gui/gridpainter.h"
#include "fixturereport.h"
#include "fixturesession.h"
#include "print/gui/paginator.h"
#include "print/gui/templatestore.h"
#include "view/widgets/resultwindow.h"
#include "view/widgets/userdesign.h"

#include <tallowreport/clsreport.h>

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "reports/headlessreport.h"
#include "reports/reportregistry.h"

using namespace tallow;
using namespace tallow::test;

namespace {

const QRegularExpression &chinese()
{
    static const QRegularExpression pattern(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    return pattern;
}

// The Chinese a clerk would read on a window: its title, and the visible labels, buttons, group
// titles, tabs, menus, toolbar actions and table headings, each as "name=text".
QStringList chineseOn(QWidget *window)
{
    QStringList left;
    const auto check = [&](const QString &what, const QString &text) {
        if (text.contains(chinese()))
            left << what + u'=' + text;
    };
    check(QStringLiteral("title"), window->windowTitle());
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisibleTo(window))
            check(label->objectName(), label->text());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(window))
            check(button->objectName(), button->text());
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        check(group->objectName(), group->title());
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            check(QStringLiteral("tab"), tabs->tabText(i));
    for (QAction *action : window->findChildren<QAction *>())
        if (!action->isSeparator())
            check(QStringLiteral("action"), action->text());
    for (QTableWidget *table : window->findChildren<QTableWidget *>())
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c))
                check(table->objectName(), table->horizontalHeaderItem(c)->text());
    return left;
}

} // namespace

// English chosen for the whole process (the first call decides): the component's windows speak it,
// while what a report takes and stores keeps its Chinese keys.
class tst_Language : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theEnvironmentOverridesTheSetting_data()
    {
        QTest::addColumn<QString>("environment"); // "-": not set
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing said") << "-"
                                      << ""
                                      << "zh";
        QTest::newRow("the setting") << "-"
                                     << "en"
                                     << "en";
        QTest::newRow("a region of English") << "-"
                                             << "en_GB"
                                             << "en";
        QTest::newRow("the environment over the setting") << "zh"
                                                          << "en"
                                                          << "zh";
        QTest::newRow("the environment alone") << "EN"
                                               << ""
                                               << "en";
    }
    void theEnvironmentOverridesTheSetting()
    {
        QFETCH(QString, environment);
        QFETCH(QString, setting);
        QFETCH(QString, chosen);
        if (environment == QLatin1String("-"))
            qunsetenv("TALLOW_LANGUAGE");
        else
            qputenv("TALLOW_LANGUAGE", environment.toUtf8());
        QCOMPARE(chosenLanguage(setting), chosen);
        qunsetenv("TALLOW_LANGUAGE");
    }

    void windowsSpeakEnglish()
    {
        qunsetenv("TALLOW_LANGUAGE");
        QCOMPARE(installLanguage(QStringLiteral("en")), QStringLiteral("en"));
        QCOMPARE(installLanguage(QString()), QStringLiteral("en")); // the first call decided
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        ResultWindow w(fixture.report->context(),
                       ResultWindow::Config::named(QStringLiteral("testResult"), QStringLiteral("测试")));
        QCOMPARE(w.button(QStringLiteral("Refresh"))->text(), QStringLiteral("Refresh"));
        QCOMPARE(w.button(QStringLiteral("Exit"))->text(), QStringLiteral("Close"));
        QStringList menus;
        for (QAction *a : w.menuBar()->actions())
            menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&View", "&Edit"}));
        QCOMPARE(QCoreApplication::translate("Report", "即时库存"), QStringLiteral("Stock on Hand"));

        // A dialog's buttons speak English; its criteria keep the keys reports and schemes store.
        CriteriaDialog *dialog = fixture.report->ensureDialog(ReportKey::StockNotice);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("cmdXPOK"))->text(), QStringLiteral("&OK"));
        QVERIFY(dialog->criteria().has(QStringLiteral("Check1")));
    }

    // Every dialog on the menu speaks English once shown: its title, labels, tick boxes, buttons, group
    // titles and tabs hold no Chinese (lists keep their captions, which reports take as values).
    void everyDialogSpeaksEnglish_data()
    {
        QTest::addColumn<int>("key");
        for (const ReportDescriptor &d : reportRegistry())
            if (!d.menuCaption.isEmpty() && d.key != ReportKey::TimeStock2)
                QTest::newRow(qPrintable(d.name)) << int(d.key);
    }
    void everyDialogSpeaksEnglish()
    {
        QFETCH(int, key);
        QCOMPARE(installLanguage(QStringLiteral("en")), QStringLiteral("en"));
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        CriteriaDialog *dialog = fixture.report->ensureDialog(ReportKey(key));
        QVERIFY(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QStringList left = chineseOn(dialog);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
        QVERIFY(!dialog->criteria().entries().isEmpty()); // the keys stay what they were
        dialog->unload();
    }

    // Every report's heading rows, total captions and control captions are English under English, in
    // every layout; the column keys, which widths, charts and drill-down go by, stay what they were.
    void everyReportHeadsItsColumnsInEnglish_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("sets");
        for (const ReportDescriptor &d : reportRegistry())
            QTest::newRow(qPrintable(d.name)) << d.name << QStringList();
        QTest::newRow("goodsSaleGets by customer") << "goodsSaleGets" << QStringList{"Option2=1"};
        QTest::newRow("goodsSaleGets by item") << "goodsSaleGets" << QStringList{"Option3=1"};
        QTest::newRow("timeStock by batch") << "timeStock" << QStringList{"chkBatch=1"};
    }
    void everyReportHeadsItsColumnsInEnglish()
    {
        QFETCH(QString, report);
        QFETCH(QStringList, sets);
        QCOMPARE(installLanguage(QStringLiteral("en")), QStringLiteral("en"));
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        auto headless = makeHeadlessReport(report);
        QVERIFY(headless);
        const Criteria values = criteriaOf(sets);
        QCOMPARE(headless->setCriteria(values), std::nullopt);
        FlexGrid grid;
        QVERIFY(headless->run(fixture.report->session(), grid));
        const QRegularExpression &chinese = ::chinese();
        QStringList left;
        for (int r = 0; r < grid.fixedRows(); ++r)
            for (int c = 0; c < grid.cols(); ++c)
                if (!grid.colHidden(c) && grid.text(r, c).contains(chinese))
                    left << grid.text(r, c);
        // Its controls' captions, which its criteria line, a screen reader and the report server show (the
        // condition grid's names its Chinese field names and comparisons, which are the values it takes).
        for (const ControlDecl &d : headless->declarations())
            if (d.type != ControlType::GridCell &&
                QCoreApplication::translate("Report", d.caption.toUtf8().constData()).contains(chinese))
                left << d.caption;
        // The lowest heading row fits its columns as printed, within the cells' margins of 1/32 inch (a
        // heading above spans its neighbours).
        const int lowest = grid.fixedRows() - 1;
        const QFontMetrics metrics(Paginator::font(9.0, 1440.0));
        const GridPainter twips(grid, 1440, 1440);
        for (int c = 0; c < grid.cols(); ++c)
            if (!grid.colHidden(c) &&
                metrics.horizontalAdvance(grid.text(lowest, c)) > twips.colWidth(c) - 90)
                left << grid.text(lowest, c) + QStringLiteral(" is wider than its column");
        // The total and percentage rows' captions too (a subtotal is captioned by its customer).
        for (int r = grid.fixedRows(); r < grid.rows(); ++r)
            if (grid.isSummaryRow(r) && !grid.isSubtotalRow(r) && grid.text(r, 1).contains(chinese))
                left << grid.text(r, 1);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        for (int c = 0; c < grid.cols(); ++c)
            QVERIFY2(!grid.colKey(c).contains(chinese), qPrintable(grid.colKey(c)));
    }

    // A money report's window: its title and its criteria line, the cut-off and the code range.
    void moneyWindowsSpeakEnglish_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("line");
        QTest::newRow("custMoneyInfo")
            << int(ReportKey::CustMoneyInfo) << "Cut-off date: 2026-12-15\r\nCustomer code: all";
        QTest::newRow("suppMoneyAge")
            << int(ReportKey::SuppMoneyAge) << "Cut-off date: 2026-12-15\r\nSupplier code: from S01";
    }
    void moneyWindowsSpeakEnglish()
    {
        QFETCH(int, key);
        QFETCH(QString, line);
        QCOMPARE(installLanguage(QStringLiteral("en")), QStringLiteral("en"));
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        CriteriaDialog *dialog = fixture.report->ensureDialog(ReportKey(key));
        QCOMPARE(dialog->setControl(QStringLiteral("DTPicker1"), QStringLiteral("2026-12-15")), std::nullopt);
        if (ReportKey(key) == ReportKey::SuppMoneyAge)
            QCOMPARE(dialog->setControl(QStringLiteral("Te(0)"), QStringLiteral("S01")), std::nullopt);
        dialog->cmdXPOK->click();
        auto *window = qobject_cast<ResultWindow *>(dialog->resultWindow());
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->lblTip->text(), line);
        QVERIFY2(!window->windowTitle().contains(chinese()), qPrintable(window->windowTitle()));
        QVERIFY2(!window->Label1->text().contains(chinese()), qPrintable(window->Label1->text()));
        window->close();
    }

    // The preview, the chart and the template designer of an English window speak English too.
    void previewChartAndDesignerSpeakEnglish()
    {
        QCOMPARE(installLanguage(QStringLiteral("en")), QStringLiteral("en"));
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        CriteriaDialog *dialog = fixture.report->ensureDialog(ReportKey::GoodsSaleGets);
        dialog->cmdXPOK->click();
        auto *window = qobject_cast<ResultWindow *>(dialog->resultWindow());
        QVERIFY(window && window->isVisible());
        QVERIFY2(chineseOn(window).isEmpty(), qPrintable(chineseOn(window).join(u'\n')));

        window->Toolbar1_ButtonClick(QStringLiteral("Preview"));
        auto *preview = qobject_cast<QWidget *>(fixture.report->context().reportPrintWindow.data());
        QVERIFY(preview && preview->isVisible());
        QVERIFY2(chineseOn(preview).isEmpty(), qPrintable(chineseOn(preview).join(u'\n')));
        preview->close();

        window->Toolbar1_ButtonClick(QStringLiteral("Chart"));
        QVERIFY(window->chartWindow() && window->chartWindow()->isVisible());
        QVERIFY2(chineseOn(window->chartWindow()).isEmpty(),
                 qPrintable(chineseOn(window->chartWindow()).join(u'\n')));
        window->chartWindow()->close();

        UserDesign designer(fixture.report->context(), 90,
                            TemplateStore::defaultTemplate(FlexGrid(1, 3), QStringLiteral("T")),
                            [](const Template &l) { return TemplateReport(l); });
        designer.show();
        QVERIFY2(chineseOn(&designer).isEmpty(), qPrintable(chineseOn(&designer).join(u'\n')));
    }
};

QTEST_MAIN(tst_Language)
#include "tst_language.moc"
