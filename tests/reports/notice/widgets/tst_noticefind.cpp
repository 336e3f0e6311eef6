// The stock level comparison from its dialog: the status line and the red rows.
#include "fixturereport.h"
#include "view/widgets/resultwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tallow;
using namespace tallow::test;

class tst_NoticeFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void okShowsTheStatusLine()
    {
        FixtureReport fixture(QStringLiteral("sample"));
        QVERIFY2(fixture.ok(), qPrintable(fixture.db.error() + fixture.error));
        auto &report = fixture.report;
        QTimer::singleShot(0, this, [&] {
            NoticeFind *d = report->frmNoticeFind();
            QTRY_VERIFY(d && d->isVisible());
            QVERIFY(!d->Check1->isChecked() && !d->Check2->isChecked());
            d->Check1->setChecked(true);
            d->cmdXPOK->click();
            QVERIFY(!d->isVisible());
        });
        report->stockNotice();
        ResultWindow *w = report->frmNoticeFind()->result();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->grid().rows(), 4); // A01 and A02 beyond their levels, and the total
        QVERIFY(w->lblTip->text().startsWith(QStringLiteral("共计:2条信息,")));
        QVERIFY(!w->button("Refresh")->isVisible());

        // Filter shows the dialog without modality; choosing the report again brings
        // that same dialog forward rather than running a second, modal showing.
        w->button("Filter")->trigger();
        NoticeFind *d = report->frmNoticeFind();
        QVERIFY(d->isVisible() && !d->isModal());
        bool blocked = false;
        QTimer::singleShot(2000, d, [&] { // a modal showing would wait here; end it so the test can fail
            blocked = d->isModal();
            d->hide();
        });
        report->stockNotice();
        QVERIFY(!blocked);
        QVERIFY(d->isVisible());
        d->hide();
        w->close();
    }
};

QTEST_MAIN(tst_NoticeFind)
#include "tst_noticefind.moc"
