// Grid pages: rows per page, rows never cut, column bands of a wide grid, the
// page setup's errors, and the PDF's titles, counters and embedded fonts.
// Laid out at 1440 units to the inch, so every figure below is in twips.
#include "pdfpages.h"
#include "print/gui/pageoutput.h"
#include "print/gui/paginator.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tallow;

Q_DECLARE_METATYPE(tallow::PageSetup)
Q_DECLARE_METATYPE(QList<QList<int>>)

namespace {

// Letter paper: 12240 × 15840 twips exactly.
const QPageSize letter(QPageSize::Letter);

// A heading row and `rows` data rows; column 0 hidden, then columns of the given widths.
std::shared_ptr<FlexGrid> grid(int rows, const QList<int> &widths)
{
    auto g = std::make_shared<FlexGrid>(1, int(widths.size()) + 1);
    g->setColHidden(0, true);
    for (int c = 1; c <= widths.size(); ++c) {
        g->setColWidth(c, widths[c - 1]);
        g->setText(0, c, QStringLiteral("列%1").arg(c));
    }
    for (int r = 1; r <= rows; ++r) {
        QStringList cells{QString()};
        for (int c = 1; c <= widths.size(); ++c)
            cells << QStringLiteral("%1-%2").arg(r).arg(c);
        g->addItem(cells.join(u'\t'));
    }
    return g;
}

Paginator layout(std::shared_ptr<const FlexGrid> g, PageSetup setup = {})
{
    return Paginator(std::move(g), QStringLiteral("客户销售情况明细表"), setup, letter, 1440);
}

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class tst_Paginator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Margins go to the page setup dialog in millimetres and come back without drift: untouched ones keep
    // their twips, a typed 20 mm is the nearest twip and shows as 20 mm again.
    void marginsThroughTheDialogsMillimetres_data()
    {
        QTest::addColumn<PageSetup>("stored");
        QTest::addColumn<QMarginsF>("handedBack"); // what the dialog gives; -1: as it was offered
        QTest::addColumn<PageSetup>("expected");
        const PageSetup odd{601, 610, 805, 777, PageSetup::Portrait};
        QTest::newRow("OK without a change") << odd << QMarginsF(-1, -1, -1, -1) << odd;
        QTest::newRow("20 mm typed on the left")
            << odd << QMarginsF(20, -1, -1, -1) << PageSetup{1134, 610, 805, 777, PageSetup::Portrait};
    }
    void marginsThroughTheDialogsMillimetres()
    {
        QFETCH(PageSetup, stored);
        QFETCH(QMarginsF, handedBack);
        QFETCH(PageSetup, expected);
        const QMarginsF offered = stored.marginsMillimetres();
        const auto pick = [](double back, double was) { return back < 0 ? was : back; };
        const QMarginsF back(pick(handedBack.left(), offered.left()), pick(handedBack.top(), offered.top()),
                             pick(handedBack.right(), offered.right()),
                             pick(handedBack.bottom(), offered.bottom()));
        const PageSetup got = stored.withMarginsMillimetres(back);
        QCOMPARE(got, expected);
        QCOMPARE(got.marginsMillimetres().left(), back.left()); // shown back as it was typed
    }

    void pages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("rowsPerPage");
        QTest::addColumn<int>("rowBands");
        QTest::addColumn<QList<int>>("bandStarts");

        // Portrait: 15840 − 800 − 700 = 14340 under the title; less the 300 heading, 46 rows of 300.
        QTest::newRow("one page") << 10 << QList<int>{2000, 2000} << 0 << 10 << 1 << QList<int>{0};
        QTest::newRow("three pages") << 100 << QList<int>{2000, 2000} << 0 << 46 << 3 << QList<int>{0};
        QTest::newRow("headings only") << 0 << QList<int>{2000} << 0 << 0 << 1 << QList<int>{0};
        // 12240 − 1000 = 11240 wide: three columns of 3000, the fourth starts a band.
        QTest::newRow("two bands") << 100 << QList<int>{3000, 3000, 3000, 3000, 3000} << 0 << 46 << 3
                                   << QList<int>{0, 4};
        // Landscape: 12240 − 1500 = 10740 under the title, 34 rows; 14840 wide, four columns.
        QTest::newRow("landscape") << 100 << QList<int>{3000, 3000, 3000, 3000, 3000} << 1 << 34 << 3
                                   << QList<int>{0, 5};
    }
    void pages()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, widths);
        QFETCH(int, orientation);
        QFETCH(int, rowsPerPage);
        QFETCH(int, rowBands);
        QFETCH(QList<int>, bandStarts);

        PageSetup setup;
        setup.orientation = orientation;
        const Paginator p = layout(grid(rows, widths), setup);
        QVERIFY(!p.error());
        QCOMPARE(p.rowBandCount(), rowBands);
        QCOMPARE(p.colBandCount(), bandStarts.size());
        QCOMPARE(p.pageCount(), rowBands * int(bandStarts.size()));
        QCOMPARE(p.page(0).lastRow - p.page(0).firstRow + 1, rowsPerPage);
        // Down, then across: every band's pages top to bottom, then the next band's.
        for (int b = 0; b < bandStarts.size(); ++b) {
            const Paginator::Page first = p.page(b * rowBands);
            QCOMPARE(first.firstCol, bandStarts[b]);
            QCOMPARE(first.firstRow, 1);
            QCOMPARE(p.page(b * rowBands + rowBands - 1).lastRow, rows);
        }
        QCOMPARE(p.page(p.pageCount() - 1).lastCol, widths.size());
    }

    // Bands after the first start with the columns that name the row (here column 1), unless they
    // would take more than half the width.
    void laterBandsRepeatTheRowKeys_data()
    {
        QTest::addColumn<int>("keyWidth");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<QList<int>>("widths"); // of the columns after the key
        QTest::addColumn<QList<QList<int>>>("bands");
        const QList<int> five{3000, 3000, 3000, 3000, 3000};
        // 11240 wide: 2000 + 3 × 3000 on the first band; then the key and what fits beside it.
        QTest::newRow("key repeated") << 2000 << true << five << QList<QList<int>>{{1, 2, 3, 4}, {1, 5, 6}};
        QTest::newRow("no key") << 2000 << false << five << QList<QList<int>>{{1, 2, 3, 4}, {5, 6}};
        QTest::newRow("key wider than half the page")
            << 5700 << true << five << QList<QList<int>>{{1, 2}, {3, 4, 5}, {6}};
        // The repeated key takes its room on every later band: 2000 + 3 × 2500 fit, a fourth does not.
        QTest::newRow("key's room on later bands")
            << 2000 << true << QList<int>(8, 2500)
            << QList<QList<int>>{{1, 2, 3, 4}, {1, 5, 6, 7}, {1, 8, 9}};
    }
    void laterBandsRepeatTheRowKeys()
    {
        QFETCH(int, keyWidth);
        QFETCH(bool, repeat);
        QFETCH(QList<int>, widths);
        QFETCH(QList<QList<int>>, bands);
        auto g = grid(60, QList<int>{keyWidth} + widths);
        g->setColRepeat(1, repeat);
        const Paginator p = layout(g);
        QCOMPARE(p.colBandCount(), bands.size());
        for (int b = 0; b < bands.size(); ++b) {
            const std::vector<int> &cols = p.pageColumns(b * p.rowBandCount());
            QCOMPARE(QList<int>(cols.begin(), cols.end()), bands[b]);
        }
    }

    // 缩放到页宽 shrinks a wide grid to the page, not below 60 %; wider still, it bands.
    void fitToWidth_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("bands");
        QTest::newRow("off") << 5 << false << 1.0 << 2;
        QTest::newRow("fits") << 5 << true << 11240.0 / 13500 << 1;                      // 5 × 2700 = 13500
        QTest::newRow("floor, then bands") << 10 << true << PageSetup::minFitScale << 2; // 1620 each at 60 %
        QTest::newRow("narrow grid unchanged") << 2 << true << 1.0 << 1;
    }
    void fitToWidth()
    {
        QFETCH(int, columns);
        QFETCH(bool, fit);
        QFETCH(double, scale);
        QFETCH(int, bands);
        PageSetup setup;
        setup.fitWidth = fit;
        const Paginator p = layout(grid(100, QList<int>(columns, 2700)), setup);
        QVERIFY(!p.error());
        QVERIFY2(qAbs(p.scale() - scale) < 0.001, qPrintable(QString::number(p.scale())));
        QCOMPARE(p.colBandCount(), bands);
        // Shrunk rows: more of them on a page.
        if (scale < 1)
            QVERIFY(p.page(0).lastRow > 46);
    }

    // What a clerk files: every page has the title, the run's criteria and a customer code, and
    // the PDF holds no text beyond the page (no cut pieces of a neighbouring band's column).
    void bandPagesCarryTheirLabelsAndNothingOutside()
    {
        auto g = grid(80, {1200, 2600, 3000, 3000, 3000, 3000, 800});
        g->setColRepeat(1, true);
        g->setColRepeat(2, true);
        for (int r = 1; r <= 80; ++r) {
            g->setText(r, 1, QStringLiteral("C%1").arg(r, 3, 10, QLatin1Char('0')));
            g->setText(r, 7, QStringLiteral("计量单位计量单位"));
        }
        PageSections sections;
        sections.criteriaLine = QStringLiteral("日期：2026-10-01 至 2026-11-30　客户：全部");
        const Paginator p(g, QStringLiteral("客户销售情况明细表"), PageSetup(), letter, 600, sections);
        QCOMPARE(p.colBandCount(), 2);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bands.pdf"));
        QVERIFY(writePdf(p, path));
        const QList<test::PdfPage> pages = test::pdfPages(path);
        QCOMPARE(pages.size(), p.pageCount());
        for (int i = 0; i < pages.size(); ++i) {
            const QString text = pages[i].text();
            QVERIFY2(pages[i].outside().isEmpty(),
                     qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(pages[i].outside().join(u','))));
            QVERIFY2(text.contains(QStringLiteral("客户销售情况明细表")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("2026-10-01")), qPrintable(text));
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("C0\\d\\d"))), qPrintable(text));
        }
    }

    void aRowIsNeverCut()
    {
        auto g = grid(100, {2000});
        g->setRowHeight(46, 600); // rows 1–45 take 13500 of 14040; row 46 would end at 14100
        const Paginator p = layout(g);
        QCOMPARE(p.page(0).lastRow, 45);
        QCOMPARE(p.page(1).firstRow, 46);
        for (int i = 1; i < p.pageCount(); ++i)
            QCOMPARE(p.page(i).firstRow, p.page(i - 1).lastRow + 1);
        QCOMPARE(p.page(p.pageCount() - 1).lastRow, 100);
    }

    void badPageSetups_data()
    {
        QTest::addColumn<PageSetup>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("no width left") << PageSetup{6000, 6000, 800, 700, 0} << "页边距太大";
        QTest::newRow("no height left") << PageSetup{500, 500, 8000, 8000, 0} << "页边距太大";
        QTest::newRow("negative") << PageSetup{-5, 500, 800, 700, 0} << "不能为负数";
        QTest::newRow("orientation") << PageSetup{500, 500, 800, 700, 7} << "纸张方向";
        QTest::newRow("heading taller than the page") << PageSetup{500, 500, 800, 13000, 0} << "页面太小";
    }
    void badPageSetups()
    {
        QFETCH(PageSetup, setup);
        QFETCH(QString, message);
        auto g = grid(10, {2000});
        g->setRowHeight(0, 1900); // leaves 140 of the 2040 twips the last case has
        const Paginator p = layout(g, setup);
        QVERIFY(p.error());
        QVERIFY2(p.error()->contains(message), qPrintable(*p.error()));
        QCOMPARE(p.pageCount(), 0);
    }

    void aColumnWiderThanThePageIsNamed()
    {
        const Paginator p = layout(grid(5, {2000, 12000, 2000}));
        QVERIFY(!p.error());
        QCOMPARE(p.colBandCount(), 3); // the wide column prints alone, cut to the page
        QCOMPARE(p.warnings().size(), 1);
        QVERIFY(p.warnings().first().contains(QStringLiteral("列2")));
    }

    // 入库 spans columns 2 and 3, which fall on two pages: each page centres the
    // caption on its own part of the span instead of on the span's middle, the
    // page edge, where half of it would be cut off.
    void aMergedHeadingIsCaptionedOnEachPage()
    {
        auto g = grid(3, {5000, 5000, 5000});
        g->setText(0, 2, QStringLiteral("入库"));
        g->setText(0, 3, QStringLiteral("入库"));
        g->setMergeRow(0, true);
        const Paginator p(g, QStringLiteral("存货收发明细表"), PageSetup(), letter, 96);
        QCOMPARE(p.colBandCount(), 2);
        QImage page(letter.sizePixels(96), QImage::Format_RGB32);
        for (int band = 0; band < 2; ++band) {
            page.fill(Qt::white);
            QPainter painter(&page);
            p.drawPage(painter, band * p.rowBandCount());
            painter.end();
            // The middle third of column 2 (page 1) or 3 (page 2), in the heading row.
            const QRect cell = p.gridArea().adjusted(band == 0 ? 5000 * 96 / 1440 : 0, 0, 0, 0);
            const int left = cell.left() + 5000 * 96 / 1440 / 3,
                      right = cell.left() + 5000 * 96 * 2 / 1440 / 3;
            int dark = 0;
            for (int y = cell.top(); y < cell.top() + 300 * 96 / 1440; ++y)
                for (int x = left; x < right; ++x)
                    dark += qGray(page.pixel(x, y)) < 128;
            QVERIFY2(dark > 5, qPrintable(QStringLiteral("page %1: %2 dark pixels").arg(band + 1).arg(dark)));
        }
    }

    // The title stands centred over the page, as on the screen and in the templates.
    void theTitleIsCentred()
    {
        const Paginator p(grid(3, {2000, 2000}), QStringLiteral("存货收发明细表"), PageSetup(), letter, 96);
        QImage page(letter.sizePixels(96), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        p.drawPage(painter, 0);
        painter.end();
        const QRect area = p.titleArea();
        QVERIFY(area.isValid());
        int first = page.width(), last = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        QVERIFY(last > first);
        const int inkCentre = (first + last) / 2;
        QVERIFY2(std::abs(inkCentre - area.center().x()) < 10,
                 qPrintable(QStringLiteral("ink %1..%2 in %3..%4")
                                .arg(first)
                                .arg(last)
                                .arg(area.left())
                                .arg(area.right())));
    }

    void pdfCarriesTitlesCountersAndFonts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        auto g = grid(100, {2000, 2000});
        g->setText(1, 1, QStringLiteral("南京富源机械有限公司"));
        const Paginator p(g, QStringLiteral("客户销售情况明细表"), PageSetup(), letter);
        QVERIFY(writePdf(p, path));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".tmp")));
        QVERIFY(run("pdfinfo", {path}).contains(QRegularExpression("Pages:\\s+3\\n")));
        for (int i = 1; i <= 3; ++i) {
            const QString text =
                run("pdftotext", {"-f", QString::number(i), "-l", QString::number(i), path, "-"});
            QVERIFY2(text.contains(QStringLiteral("客户销售情况明细表")), qPrintable(text));
            // pdftotext keeps the words, not always the blanks between them.
            QVERIFY2(
                text.contains(QRegularExpression(QStringLiteral("第\\s*%1\\s*页\\s*共\\s*3\\s*页").arg(i))),
                qPrintable(text));
        }
        QVERIFY(run("pdftotext", {"-f", "1", "-l", "1", path, "-"})
                    .contains(QStringLiteral("南京富源机械有限公司")));
        // Every font used is embedded: a PDF opened elsewhere shows the same glyphs.
        const QStringList fonts = run("pdffonts", {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &line : fonts)
            QVERIFY2(line.contains(QRegularExpression("\\syes\\s+(yes|no)\\s+(yes|no)\\s")),
                     qPrintable(line));
    }

    void pdfThatCannotBeWrittenLeavesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/report.pdf"));
        const DbStatus st = writePdf(layout(grid(3, {2000})), path);
        QVERIFY(!st);
        QVERIFY(st.error().description().contains(path));
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
};

QTEST_MAIN(tst_Paginator)
#include "tst_paginator.moc"
