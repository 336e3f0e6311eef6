#include "fixturereport.h"
#include "view/widgets/resultwindow.h"

#include <tallowreport/clsreport.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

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
        QTest::newRow("nothing said") << "-" << "" << "zh";
        QTest::newRow("the setting") << "-" << "en" << "en";
        QTest::newRow("a region of English") << "-" << "en_GB" << "en";
        QTest::newRow("the environment over the setting") << "zh" << "en" << "zh";
        QTest::newRow("the environment alone") << "EN" << "" << "en";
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
};

QTEST_MAIN(tst_Language)
#include "tst_language.moc"
