// The component across a change of the host's settings: the session reads the
// new values and the open report windows stay open.
#include "fixturereport.h"
#include "reports/headlessreport.h"
#include "reports/reportregistry.h"
#include "view/widgets/resultwindow.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace tallow;
using namespace tallow::test;

class tst_ClsReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The registry is the one list of reports: each name makes its headless run, a report on the menu
    // has at most one method of its name, and its dialog has a widget for every control it declares.
    void everyReportOfTheRegistry_data()
    {
        QTest::addColumn<QString>("name");
        for (const ReportDescriptor &d : reportRegistry())
            QTest::newRow(qPrintable(d.name)) << d.name;
    }
    void everyReportOfTheRegistry()
    {
        QFETCH(QString, name);
        const ReportDescriptor *d = findReport(name);
        QVERIFY(d);
        QCOMPARE(&reportDescriptor(d->key), d);
        auto headless = makeHeadlessReport(name.toUpper());
        QVERIFY(headless);
        QCOMPARE(headless->name(), name);

        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        int methods = 0;
        const QMetaObject *meta = fixture.report->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i)
            methods += QString::fromLatin1(meta->method(i).name()) == name;
        // A report on the menu opens with its dialog, by its method where it has one (the original
        // interface's reports do) or by openReport; the others have neither.
        const bool ownDialog = !d->menuCaption.isEmpty() && d->key != ReportKey::TimeStock2;
        QVERIFY(methods <= (ownDialog ? 1 : 0));
        if (!ownDialog)
            return;
        CriteriaDialog *dialog = fixture.report->ensureDialog(d->key);
        QVERIFY(dialog);
        QCOMPARE(dialog->missingControls(), QStringList());
        QCOMPARE(
            dialog->criteria().entries().size(),
            qsizetype(std::count_if(headless->declarations().begin(), headless->declarations().end(),
                                    [](const ControlDecl &c) { return c.type != ControlType::GridCell; })));

        // A screen reader names every field the keys reach, and each search button; the cursor starts in a
        // field, not on a tab or a button.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCoreApplication::processEvents();
        const auto spoken = [](QWidget *w) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            return face ? face->text(QAccessible::Name).trimmed() : QString();
        };
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            bool inner = false; // a date box's or a list's own line edit
            for (QWidget *p = w->parentWidget(); p && p != dialog; p = p->parentWidget())
                inner = inner || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p);
            const bool reached = (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog) && !inner &&
                                 !qobject_cast<QTabWidget *>(w) && !qobject_cast<QTabBar *>(w);
            if (reached || qobject_cast<QToolButton *>(w))
                QVERIFY2(!spoken(w).isEmpty(), qPrintable(w->objectName() + " has no name"));
        }
        for (int i = 0; i < 8; ++i)
            if (QToolButton *seek = dialog->seekButton(i))
                QCOMPARE(spoken(seek), QStringLiteral("选择") + spoken(dialog->codeBox(i)));
        QWidget *first = dialog->focusWidget();
        QVERIFY(first);
        QVERIFY2(!qobject_cast<QAbstractButton *>(first) && !qobject_cast<QTabBar *>(first),
                 qPrintable(first->objectName() + " has the cursor"));
        dialog->unload();
    }

    // A report that took another's name, alias or report type id would run or print as that one, and
    // a key no folder registered would be missing: the registry names the fault (and stops the
    // program at its first use).
    void registryRefusesRepeats_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("named");
        QTest::newRow("name") << 0 << QStringLiteral("“STOCKNOTICE”");
        QTest::newRow("alias") << 1 << QStringLiteral("“notice”");
        QTest::newRow("grid print id") << 2 << QStringLiteral("报表类型号 102");
        QTest::newRow("template id") << 3 << QStringLiteral("报表类型号 90");
        QTest::newRow("key") << 4 << QStringLiteral("键");
        QTest::newRow("a key without a report") << 5 << QStringLiteral("报表键 7 没有登记的报表");
    }
    void registryRefusesRepeats()
    {
        QFETCH(int, field);
        QFETCH(QString, named);
        QCOMPARE(registryProblems(reportRegistry()), QStringList());
        QList<ReportDescriptor> list = reportRegistry();
        ReportDescriptor added{
            ReportKey::GoodsBillSum, "warehouseStock", {}, "仓库存货数量表", {}, 0, 0, {}, {}};
        list.removeIf([](const ReportDescriptor &d) { return d.key == ReportKey::GoodsBillSum; });
        switch (field) {
        case 0:
            added.name = "STOCKNOTICE";
            break;
        case 1:
            added.aliases = {"notice"};
            break;
        case 2:
            added.gridPrintId = reportDescriptor(ReportKey::StockNotice).gridPrintId;
            break;
        case 3:
            added.templates = {{.id = 90, .moneyTexts = true}};
            break;
        case 4:
            added.key = ReportKey::StockNotice;
            list << reportDescriptor(ReportKey::GoodsBillSum); // its key stays taken
            break;
        case 5: // the stock level comparison's folder registered nothing
            list.removeIf([](const ReportDescriptor &d) { return d.key == ReportKey::StockNotice; });
            break;
        }
        list << added;
        const QStringList problems = registryProblems(list);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(named), qPrintable(problems.first()));
    }

    void oldRunnerNamesStillWork()
    {
        QCOMPARE(findReport(QStringLiteral("notice")), &reportDescriptor(ReportKey::StockNotice));
        QCOMPARE(makeHeadlessReport(QStringLiteral("notice"))->name(), QStringLiteral("stockNotice"));
        QVERIFY(!findReport(QStringLiteral("stock")));
    }

    // A report opens by its name (or an older one, in any case) as its method opens it; an unknown
    // name is said in a message.
    void reportsOpenByName()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        bool stockNoticeShown = false;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            stockNoticeShown = modal && modal == fixture.report->dialogOf(ReportKey::StockNotice);
            if (modal)
                modal->close();
        });
        fixture.report->openReport(QStringLiteral("NOTICE"));
        QVERIFY(stockNoticeShown);
        QVERIFY(fixture.messenger->messages.isEmpty());

        fixture.report->openReport(QStringLiteral("stock"));
        QCOMPARE(fixture.messenger->messages.size(), 1);
        QVERIFY(fixture.messenger->messages.first().text.contains(QStringLiteral("“stock”")));
    }

    // Creating the component changes neither the host's default locale nor its translators; the
    // component's own windows carry the Chinese locale themselves. (Before standardTextsAreChinese,
    // which installs both for the whole process.)
    void hostLocaleLeftAlone()
    {
        const QLocale before;
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        QCOMPARE(QLocale(), before);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        CriteriaDialog *dialog = fixture.report->ensureDialog(ReportKey::InOutSum);
        QVERIFY(dialog);
        QCOMPARE(dialog->locale().language(), QLocale::Chinese);
        QCOMPARE(dialog->findChild<QDateEdit *>()->locale().dayName(1), QStringLiteral("星期一"));
    }

    // With installChineseTexts, Qt's own texts and the calendar are Chinese whatever LANG says.
    void standardTextsAreChinese()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        if (!installChineseTexts())
            QSKIP("Qt's Chinese translation (qt6-translations-l10n) is not installed.");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QCOMPARE(QLocale().dayName(1), QStringLiteral("星期一"));
    }

    void settingsChangeKeepsWindowsOpen()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        QTimer::singleShot(0, this, [&] {
            GoodsDetailFind *d = fixture.report->frmGoodsInOutDetailFind();
            QTRY_VERIFY(d && d->isVisible());
            d->cmdXPOK->click();
        });
        fixture.report->goodsInOutDetail();
        QPointer<ResultWindow> w = fixture.report->frmGoodsInOutDetailFind()->result();
        QVERIFY(w && w->isVisible());

        MemorySettingsStore store;
        store.setValue("TallowStock", "DBOperation", "DBConnectionString", fixture.db.connectionString());
        store.setValue("TallowStock", "SystemLogin", "gLoginUserName", "李出纳");
        store.setValue("TallowStock", "SystemSetup", "intZeroNumber", "3");
        QString error;
        QVERIFY2(fixture.report->reloadSettings(store, &error), qPrintable(error));
        QCOMPARE(fixture.report->session().settings().gLoginUserName, QStringLiteral("李出纳"));
        QCOMPARE(fixture.report->session().settings().intZeroNumber, 3);
        QVERIFY(w && w->isVisible());
        QVERIFY(fixture.report->frmGoodsInOutDetailFind());

        store.setValue("TallowStock", "SystemSetup", "intZeroNumber", "many");
        QVERIFY(!fixture.report->reloadSettings(store, &error));
        QVERIFY(error.contains("intZeroNumber"));
        QCOMPARE(fixture.report->session().settings().intZeroNumber, 3); // the session keeps what it had
        w->close();
    }
};

QTEST_MAIN(tst_ClsReport)
#include "tst_clsreport.moc"
