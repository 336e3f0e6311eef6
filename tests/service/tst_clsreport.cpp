// The component across a change of the host's settings: the session reads the
// new values and the open report windows stay open.
#include "fixturereport.h"
#include "view/chinesetexts.h"
#include "view/resultwindow.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

// Drives the report component through a real find dialog and result window, then reloads settings
// under it.
class tst_ClsReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt's own texts and the calendar are Chinese whatever LANG says.
    void standardTextsAreChinese()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        // Skipped, not failed, when the translation files cannot be loaded.
        if (!installChineseTexts())
            QSKIP("Qt's Chinese translation (qt6-translations-l10n) is not installed.");
        // A standard button text from Qt's own catalogue, and the default locale's language and
        // day names, must all be Chinese.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QCOMPARE(QLocale().dayName(1), QStringLiteral("星期一"));
    }

    void settingsChangeKeepsWindowsOpen()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        // Queued before goodsInOutDetail is called, so the click runs from the event loop that
        // call enters while its find dialog is shown. QTRY_VERIFY polls until the dialog is
        // visible.
        QTimer::singleShot(0, this, [&] {
            GoodsDetailFind *d = fixture.report->frmGoodsInOutDetailFind();
            QTRY_VERIFY(d && d->isVisible());
            d->cmdXPOK->click();
        });
        fixture.report->goodsInOutDetail();
        // A QPointer becomes null if the window is destroyed, so the checks after the reload see
        // whether it survived.
        QPointer<ResultWindow> w = fixture.report->frmGoodsInOutDetailFind()->result();
        QVERIFY(w && w->isVisible());

        // A new store with the same connection but a new user name and intZeroNumber.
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

        // "many" is no number, so the reload is refused, its error names the key, and the session
        // keeps 3.
        store.setValue("TallowStock", "SystemSetup", "intZeroNumber", "many");
        QVERIFY(!fixture.report->reloadSettings(store, &error));
        QVERIFY(error.contains("intZeroNumber"));
        QCOMPARE(fixture.report->session().settings().intZeroNumber, 3); // the session keeps what it had
        w->close();
    }
};

// QApplication, since the test shows real dialogs and windows.
QTEST_MAIN(tst_ClsReport)
#include "tst_clsreport.moc"
