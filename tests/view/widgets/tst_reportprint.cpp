// Previewing and printing a grid report from its result window: the page setup
// read for the window's report type id, relaid out by page setup, stored when
// the preview closes and kept for the next preview.
#include "fixturereport.h"
#include "print/gui/paginator.h"
#include "reports/customersales/widgets/customersaleresult.h"
#include "view/widgets/pagepreview.h"
#include "view/widgets/reportprint.h"

#include <QAction>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;
using namespace tallow::test;

// Each test gets a fresh sample fixture in init. cleanup drops the report and flushes deferred
// deletes, so windows and the kept preview from one test are gone before the next test starts.
class tst_ReportPrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureReport> m_fixture;

    // The customer sales detail window with a heading and `rows` lines.
    CustomerSaleResult *window(int rows)
    {
        // The detail window (true) files its page setup under report type 200 and the summary
        // (false) under 201, as pageSetupStaysWithItsReport checks.
        auto *w = new CustomerSaleResult(m_fixture->report->context(), true);
        FlexGrid &g = w->grid();
        g.setCols(3);
        g.setText(0, 1, QStringLiteral("客户名称"));
        g.setText(0, 2, QStringLiteral("销售金额"));
        for (int r = 1; r <= rows; ++r)
            g.addItem(QStringLiteral("\t客户%1\t%2").arg(r).arg(r * 100));
        // gridFilled follows the filling; after it the Preview and Print buttons are expected
        // enabled.
        w->gridFilled();
        w->show();
        return w;
    }
    ReportPrint *printWindow() const
    {
        // The preview window is held in the shared context. qobject_cast gives null before the
        // first preview or if another kind of window is held.
        return qobject_cast<ReportPrint *>(m_fixture->report->context().reportPrintWindow.data());
    }
    QStringList stored()
    {
        // Each row comes back as its fields joined by "|". The last field is the orientation: 1
        // for landscape, 0 for portrait.
        return m_fixture->db.rows(
            "select ftypeid, fleft, fright, ftop, fBottom, fOrientation from tblPrintInfo");
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<FixtureReport>(QStringLiteral("sample"));
        QVERIFY2(m_fixture->ok(), qPrintable(m_fixture->db.error() + m_fixture->error));
    }
    void cleanup()
    {
        m_fixture->report.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void previewStoresItsPageSetupOnClose()
    {
        CustomerSaleResult *w = window(120);
        QVERIFY(w->button("Preview")->isEnabled() && w->button("Print")->isEnabled());
        QVERIFY(!printWindow());
        w->Toolbar1_ButtonClick("Preview");
        ReportPrint *print = printWindow();
        QVERIFY(print && print->isVisible());
        // Opening the preview sets the session's report type id to the detail's 200.
        QCOMPARE(m_fixture->report->session().reportTypeId, 200);
        QCOMPARE(print->windowTitle(), QStringLiteral("客户销售情况明细表"));
        QCOMPARE(print->pages()->title(), QStringLiteral("客户销售情况明细表"));
        // With nothing stored for type 200, the preview starts from the default PageSetup.
        QCOMPARE(print->pages()->pageSetup(), PageSetup());
        const int portraitPages = print->pages()->pageCount();
        QVERIFY(portraitPages > 1);
        QCOMPARE(print->vp1->pageCount(), portraitPages);

        // Page setup lays the same report out again, turned.
        print->applyPageSetup(PageSetup{500, 500, 800, 700, PageSetup::Landscape}, defaultPaper());
        QVERIFY(print->pages()->pageSize().width() > print->pages()->pageSize().height());
        // A landscape page holds fewer rows, so the same 120 rows need more pages than in
        // portrait.
        QVERIFY(print->pages()->pageCount() > portraitPages);
        QVERIFY(stored().isEmpty()); // nothing reaches the database before the preview closes

        print->Toolbar1_ButtonClick("Exit");
        QVERIFY(!print->isVisible());
        // Closing through Exit stores the margins and the landscape flag under type 200.
        QCOMPARE(stored(), QStringList{"200|500|500|800|700|1"});

        // The next preview reads it back: still landscape, in the same kept window.
        w->Toolbar1_ButtonClick("Preview");
        QCOMPARE(printWindow(), print);
        QVERIFY(print->pages()->pageSetup().landscape());
        print->close();
        w->close();
    }

    // A preview keeps its own report id: another report run meanwhile, or another grid report laid out
    // in the same preview, leaves each page setup under the report it was chosen for.
    void pageSetupStaysWithItsReport()
    {
        CustomerSaleResult *detail = window(30);
        detail->Toolbar1_ButtonClick("Preview");
        ReportPrint *print = printWindow();
        print->applyPageSetup(PageSetup{500, 500, 800, 700, PageSetup::Landscape}, defaultPaper());
        // This changes the session id after the preview opened; the save must still go under 200,
        // the preview's own id.
        m_fixture->report->session().reportTypeId = 90; // another report ran meanwhile
        print->close();
        QCOMPARE(stored(), QStringList{"200|500|500|800|700|1"});

        detail->Toolbar1_ButtonClick("Preview");
        print->applyPageSetup(PageSetup{600, 600, 900, 900, PageSetup::Portrait}, defaultPaper());
        auto *summary = new CustomerSaleResult(m_fixture->report->context(), false);
        summary->grid() = detail->grid();
        summary->gridFilled();
        summary->Toolbar1_ButtonClick("Preview"); // the same preview takes the summary
        QCOMPARE(print->reportTypeId(), 201);
        // Switching the preview to the summary first stores the detail's portrait setup under 200.
        QCOMPARE(stored(), QStringList{"200|600|600|900|900|0"});
        print->close();
        // Closing then stores the summary's setup under 201, next to the detail's.
        QCOMPARE(stored(), (QStringList{"200|600|600|900|900|0", "201|500|500|800|700|0"}));
        summary->close();
        detail->close();
    }

    void badStoredSetupFallsBackToTheDefaults()
    {
        // A stored left margin of −90 is invalid. Opening the preview must show one message about
        // the negative value and use the defaults, under which the 5 rows fit one page.
        QVERIFY(m_fixture->db.connection().execute(
            "insert into tblPrintInfo(ftypeid,fleft,fright,ftop,fBottom,fOrientation) values(200, -90, 500, "
            "800, 700, 0)"));
        CustomerSaleResult *w = window(5);
        w->Toolbar1_ButtonClick("Preview");
        QCOMPARE(m_fixture->messenger->messages.size(), 1);
        QVERIFY(m_fixture->messenger->messages.first().text.contains(QStringLiteral("不能为负数")));
        QCOMPARE(printWindow()->pages()->pageSetup(), PageSetup());
        QCOMPARE(printWindow()->pages()->pageCount(), 1);
        w->close();
    }

    void printsThePreviewedPages()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        ReportPrint &print = ReportPrint::of(m_fixture->report->context());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // printTo before any preview has laid pages out returns false and creates no file.
        QVERIFY(!print.printTo(printer)); // nothing laid out yet: nothing printed
        QVERIFY(!QFileInfo::exists(path));

        CustomerSaleResult *w = window(120);
        w->Toolbar1_ButtonClick("Preview");
        const int pages = print.pages()->pageCount();
        // pdfinfo and pdftotext are external programs that must be installed; the PDF is expected
        // to hold exactly 2 pages.
        QVERIFY(print.printTo(printer, 1, 2));
        QProcess info;
        info.start("pdfinfo", {path});
        QVERIFY(info.waitForFinished());
        QVERIFY(
            QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Pages:           2")));
        QProcess text;
        text.start("pdftotext", {"-f", "1", "-l", "1", "-layout", path, "-"});
        QVERIFY(text.waitForFinished());
        const QString first = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        // The first printed page must carry the footer numbering it 2 out of the whole preview's
        // page count. The \s* allows the spaces pdftotext's layout mode may insert between
        // characters.
        QVERIFY2(
            first.contains(QRegularExpression(QStringLiteral("第\\s*2\\s*页\\s*共\\s*%1\\s*页").arg(pages))),
            qPrintable(first));
        print.close();
        w->close();
    }

    void previewKeysMoveByPage()
    {
        // 300 rows make several pages; pages are counted from 0.
        CustomerSaleResult *w = window(300);
        w->Toolbar1_ButtonClick("Preview");
        ReportPrint *print = printWindow();
        QCOMPARE(print->vp1->currentPage(), 0);
        print->Toolbar1_ButtonClick("Last");
        QCOMPARE(print->vp1->currentPage(), print->vp1->pageCount() - 1);
        QTest::keyClick(print->vp1, Qt::Key_Home);
        QCOMPARE(print->vp1->currentPage(), 0);
        QTest::keyClick(print->vp1, Qt::Key_PageDown);
        QCOMPARE(print->vp1->currentPage(), 1);
        print->close();
        w->close();
    }
};

QTEST_MAIN(tst_ReportPrint)
#include "tst_reportprint.moc"
