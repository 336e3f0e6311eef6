// Template printing from a template window and the template designer: the
// receivables statement previewed through its default template, a control
// moved and a heading changed in the designer with undo, saved, and the next
// preview carrying the change; Save As cancelled writes nothing; a failed save
// keeps the stored template; unsaved changes are asked about on closing.
#include "fixturereport.h"
#include "print/gui/templatestore.h"
#include "reports/money/widgets/moneyageresult.h"
#include "reports/money/widgets/moneyinforesult.h"
#include "view/widgets/reportprint.h"
#include "view/widgets/userdesign.h"

#include <QAction>
#include <QDateEdit>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

using namespace tallow;
using namespace tallow::test;

class tst_UserDesign : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureReport> m_fixture;

    // The customer receivables window at 2026-11-30, filled from its dialog.
    MoneyInfoResult *statement()
    {
        // The lambda is queued before custMoneyInfo opens the filter dialog, so it runs while that
        // dialog is up: it sets the cut-off date and confirms.
        QTimer::singleShot(0, this, [this] {
            MoneyInfoFind *d = m_fixture->report->frmCustMoneyInfoFind();
            QTRY_VERIFY(d && d->isVisible());
            d->DTPicker1->setDate(QDate(2026, 11, 30));
            d->cmdXPOK->click();
        });
        m_fixture->report->custMoneyInfo();
        // The filled window is reached through the find dialog that produced it.
        return m_fixture->report->frmCustMoneyInfoFind()->result();
    }
    ReportPrint *printWindow() const
    {
        // qobject_cast gives null when no print window is held in the context or it is of another
        // type.
        return qobject_cast<ReportPrint *>(m_fixture->report->context().templatePrintWindow.data());
    }

private Q_SLOTS:
    // A window prints the cut-off date and code range it was filled with, whatever ran since, and the
    // filter's dialog left unconfirmed changes nothing on paper or in a refresh.
    void printsItsOwnCriteria()
    {
        QTimer::singleShot(0, this, [this] {
            MoneyAgeFind *d = m_fixture->report->frmMoneyAgeFind();
            QTRY_VERIFY(d && d->isVisible());
            d->DTPicker1->setDate(QDate(2026, 12, 13));
            d->codeBox(0)->setText(QStringLiteral("01.01"));
            d->codeBox(1)->setText(QStringLiteral("01.02.003"));
            // The aging is filled at 2026-12-13 for codes 01.01 to 01.02.003, before another
            // report changes the session's cut-off date.
            d->cmdXPOK->click();
        });
        m_fixture->report->moneyAge();
        MoneyAgeResult *aging = m_fixture->report->frmMoneyAgeFind()->result();
        QVERIFY(aging && aging->isVisible());
        MoneyInfoResult *other = statement(); // cut-off 2026-11-30, every customer
        QVERIFY(other && other->isVisible());
        // The session's cut-off date now belongs to the statement, not to the aging window.
        QCOMPARE(m_fixture->report->session().cutoffDateText, QStringLiteral("2026-11-30"));

        const auto texts = [](ResultWindow *w) {
            auto filled = w->filledTemplate();
            return filled ? filled->textControl(TemplateReport::Section::ReportHeader, 2)->text + u'|' +
                                filled->textControl(TemplateReport::Section::ReportHeader, 3)->text
                          : QStringLiteral("<none>");
        };
        const QString agingTexts = texts(aging);
        // The aging still prints its own date and range, joined as "01.01--01.02.003", although
        // the session moved on.
        QVERIFY2(agingTexts.contains(QStringLiteral("2026-12-13")) &&
                     agingTexts.contains(QStringLiteral("01.01--01.02.003")),
                 qPrintable(agingTexts));
        // Without a code range the statement prints 全部.
        QVERIFY2(texts(other).contains(QStringLiteral("2026-11-30")) &&
                     texts(other).contains(QStringLiteral("全部")),
                 qPrintable(texts(other)));

        // The dialog changed but not confirmed: refresh and paper keep the window's own criteria.
        m_fixture->report->frmMoneyAgeFind()->DTPicker1->setDate(QDate(2026, 1, 1));
        const FlexGrid before = aging->grid();
        aging->Toolbar1_ButtonClick(QStringLiteral("Refresh"));
        // The same row count and unchanged texts after Refresh show the unconfirmed 2026-01-01 in
        // the dialog was not used.
        QCOMPARE(aging->grid().rows(), before.rows());
        QCOMPARE(texts(aging), agingTexts);
        aging->close();
        other->close();
    }

    void init()
    {
        m_fixture = std::make_unique<FixtureReport>(QStringLiteral("sample"), [](MemorySettingsStore &store) {
            // Each test gets a fresh fixture whose login user is 张会计, the name expected after 制表人
            // on the printed page.
            store.setValue("TallowStock", "SystemLogin", "gLoginUserName", "张会计");
        });
        QVERIFY2(m_fixture->ok(), qPrintable(m_fixture->db.error() + m_fixture->error));
    }
    void cleanup()
    {
        // The report goes first, then deferred deletes are delivered, so windows queued for
        // deletion are gone before the next test's fixture.
        m_fixture->report.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void previewDesignSaveAndPreviewAgain()
    {
        MoneyInfoResult *w = statement();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->button("Preview")->isEnabled());
        w->Toolbar1_ButtonClick("Preview");
        ReportPrint *print = printWindow();
        QVERIFY(print && print->isVisible());
        // The previewed statement fits on one page with the default template, and no message is
        // raised.
        QCOMPARE(print->pages()->pageCount(), 1);
        QVERIFY(m_fixture->messenger->messages.isEmpty());

        // In the designer (modal): move header control 2, rename the first heading, undo once, save.
        QTimer::singleShot(0, this, [this, w] {
            UserDesign *d = nullptr;
            // The queued lambda waits until the modal designer opened by MenuPrintModle_Click is
            // visible.
            QTRY_VERIFY((d = w->findChild<UserDesign *>()) && d->isVisible());
            // Whatever a check below finds, the modal designer goes, so the test ends rather than waits.
            const auto closeDesigner = qScopeGuard([d] {
                if (d->isVisible())
                    d->done(QDialog::Rejected);
            });
            QCOMPARE(d->layout().reportHeader.texts[1].text, QStringLiteral("截止日期："));
            d->select(TemplateReport::Section::ReportHeader, 1);
            const int x = d->layout().reportHeader.texts[1].x;
            d->grds1->setFocus();
            QTest::keyClick(d->grds1, Qt::Key_Right);
            QTest::keyClick(d->grds1, Qt::Key_Right);
            // Each Right press moves the selected control by 20, so two presses give x + 40; the
            // single undo then leaves x + 20, showing each press is its own undo step.
            QCOMPARE(d->layout().reportHeader.texts[1].x, x + 40);
            d->undoStack()->undo();
            QCOMPARE(d->layout().reportHeader.texts[1].x, x + 20);
            // Cell (0, 1) of the column table holds the heading of template column 0.
            d->columnTable->item(0, 1)->setText(QStringLiteral("往来单位代码"));
            QCOMPARE(d->layout().columns[0].heading, QStringLiteral("往来单位代码"));
            QVERIFY(d->isModified());
            // Saving returns true and clears the modified flag.
            QVERIFY(d->MenuSaleToModule_Click());
            QVERIFY(!d->isModified());
            d->Toolbar1_ButtonClick("Exit");
        });
        w->MenuPrintModle_Click();
        QCOMPARE(m_fixture->messenger->messages.last().text, QStringLiteral("保存成功!"));
        const auto stored = TemplateStore::read(m_fixture->db.connection(), 90);
        QVERIFY(stored.ok() && stored.value());
        // The stored bytes for template 90 load back as a template carrying the renamed heading.
        const Template saved = Template::load(*stored.value()).value();
        QCOMPARE(saved.columns[0].heading, QStringLiteral("往来单位代码"));
        // Exactly one row is expected, with empty file and report names ("" + "|" + "").
        QCOMPARE(m_fixture->db.rows(
                     "select coalesce(fFileName, ''), coalesce(fReportName, '') from tblReportPrint"),
                 QStringList{"|"});

        // The next preview reads the stored template, fills the texts and the title.
        w->MenuPreview_Click();
        QCOMPARE(print->pages()->pageCount(), 1);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("statement.pdf"));
        // The page is printed to PDF and its text is taken out with pdftotext, which must be
        // installed.
        QVERIFY(print->printTo(printer));
        QProcess text;
        text.start("pdftotext", {"-layout", dir.filePath("statement.pdf"), "-"});
        QVERIFY(text.waitForFinished());
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(page.contains(QStringLiteral("往来单位代码")), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("客户应收款报表")), qPrintable(page));
        // The patterns allow any whitespace between label and value, since -layout spacing depends
        // on positions.
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("截止日期：\\s+2026-11-30"))),
                 qPrintable(page));
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("代码范围：\\s+全部"))), qPrintable(page));
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("制表人：\\s+张会计"))), qPrintable(page));
        print->close();
        // Closing the print window leaves no rows in tblPrintInfo.
        QCOMPARE(m_fixture->db.scalar("select count(*) from tblPrintInfo"), QStringLiteral("0"));
        w->close();
    }

    void saveAsAndImport()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("exported.grf");
        // A designer for template 90 with the default template of a three-column grid titled "T";
        // the last argument builds the report a layout is shown with.
        UserDesign d(m_fixture->report->context(), 90, TemplateStore::defaultTemplate(FlexGrid(1, 3), "T"),
                     [](const Template &l) { return TemplateReport(l); });
        // The save dialog answers are taken in order: a cancel first, then the path.
        m_fixture->messenger->saveFiles = {std::nullopt, path};
        d.MenuFileSaveAS_Click(); // cancelled: nothing written, nothing said
        QVERIFY(m_fixture->messenger->messages.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
        d.MenuFileSaveAS_Click();
        QCOMPARE(m_fixture->messenger->messages.last().text, QStringLiteral("文件导出成功!"));
        // The exported file loads back equal to the designer's layout.
        QCOMPARE(Template::loadFile(path).value(), d.layout());

        Template other = d.layout();
        other.title = QStringLiteral("导入的模板");
        QVERIFY(other.saveFile(path));
        m_fixture->messenger->openFiles = {path};
        d.MenuFileImport_Click();
        QCOMPARE(d.layout().title, QStringLiteral("导入的模板"));
        // One undo restores the title, so an import is a single undoable step.
        d.undoStack()->undo();
        QCOMPARE(d.layout().title, QStringLiteral("T"));
    }

    void failedSaveKeepsTheStoredTemplateAndClosingAsks()
    {
        // Stored bytes "kept" are in place before the designer saves over them.
        QVERIFY(TemplateStore::save(m_fixture->db.connection(), 90, QByteArray("kept")));
        // Inserts into tblReportPrint for template 90 are made to fail, and the save is then
        // expected to report "disk full".
        QVERIFY(m_fixture->db.failInserts("tblReportPrint", "new.finterid = 90"));
        UserDesign d(m_fixture->report->context(), 90, TemplateStore::defaultTemplate(FlexGrid(1, 3), "T"),
                     [](const Template &l) { return TemplateReport(l); });
        d.show();
        d.addText();
        // The default template has three header texts; addText makes it four.
        QCOMPARE(d.layout().reportHeader.texts.size(), 4);
        QVERIFY(!d.MenuSaleToModule_Click());
        QVERIFY(m_fixture->messenger->messages.last().text.contains("disk full"));
        // The failed save leaves the stored bytes as they were.
        QCOMPARE(TemplateStore::read(m_fixture->db.connection(), 90).value(), QByteArray("kept"));

        // Answers are taken in order: false to the first unsaved-changes question keeps the
        // designer open, true to the second lets it close.
        m_fixture->messenger->answers = {false, true};
        d.Toolbar1_ButtonClick("Exit"); // unsaved: asked, and the user stays
        QVERIFY(d.isVisible());
        QVERIFY(m_fixture->messenger->questions.last().contains(QStringLiteral("尚未保存")));
        d.Toolbar1_ButtonClick("Exit");
        QVERIFY(!d.isVisible());
    }
};

QTEST_MAIN(tst_UserDesign)
#include "tst_userdesign.moc"
