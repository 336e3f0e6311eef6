// Pages laid out as the rows arrive: the same pages, drawn the same, as from the whole grid, whether
// the rows waited in memory or in the temporary file.
#include "print/gui/pagespool.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace tallow;

// Registering PageSetup as a metatype lets the data table below carry whole page setups as a
// column and QFETCH read them back.
Q_DECLARE_METATYPE(tallow::PageSetup)

namespace {

// Both layouts get this paper and resolution, so the images drawn from them are the same size and
// can be compared pixel for pixel.
const QPageSize letter(QPageSize::Letter);
constexpr qreal dpi = 72;

struct Shape
{
    int rows = 0;
    // Counts the visible columns only; fill adds a hidden column 0 in front of them.
    int columns = 2;
    bool styled = false; // two heading rows, colours, borders, a tall row, a total
};

// A grid filled as a report fills it: the column set-up first, then row after row, each row's
// styles set while it is the last one.
void fill(FlexGrid &g, const Shape &shape)
{
    // One column more than the shape asks for, because column 0 is hidden and every row leaves it
    // empty.
    g.setCols(shape.columns + 1);
    g.setColHidden(0, true);
    for (int c = 1; c <= shape.columns; ++c)
        g.setColWidth(c, 1800 + 300 * (c % 3));
    g.setColRepeat(1, true);
    g.setFixedRows(shape.styled ? 2 : 1);
    // The grid starts with its heading rows only, so each addItem below appends a data row after
    // them.
    g.setRows(g.fixedRows());
    for (int c = 1; c <= shape.columns; ++c) {
        g.setText(0, c, shape.styled ? QStringLiteral("客户") : QStringLiteral("列%1").arg(c));
        if (shape.styled)
            g.setText(1, c, QStringLiteral("数量%1").arg(c));
    }
    if (shape.styled) {
        g.setMergeRow(0, true);
        g.setRowHeight(0, 420);
    }
    for (int r = 1; r <= shape.rows; ++r) {
        // The leading empty string fills the hidden column 0, so the joined text for two columns
        // reads "\t1-1 上海\t1-2 上海".
        QStringList cells{QString()};
        for (int c = 1; c <= shape.columns; ++c)
            cells << QStringLiteral("%1-%2 上海").arg(r).arg(c);
        g.addItem(cells.join(u'\t'));
        // Index of the row just appended; the styles below go on it while it is still the grid's
        // last row.
        const int row = g.rows() - 1;
        if (!shape.styled)
            continue;
        // Periods 7, 11, 13 and 17 make some rows carry two styles at once: row 77 is both a
        // summary row and has a coloured cell, and row 91 is a summary row with a border.
        if (r % 7 == 0) {
            g.setSummaryRow(row, true);
            g.setRowBackColor(row, GridColor(255, 255, 192));
            g.setRowForeColor(row, GridColor(128, 0, 0));
        }
        if (r % 11 == 0)
            g.setCellBackColor(row, 2, GridColor(192, 220, 255));
        if (r % 13 == 0)
            g.setBorder(row, row, GridColor(0, 0, 255), true, r % 2 == 0, true, r % 2 == 1, true, false);
        if (r % 17 == 0)
            g.setRowHeight(row, 1200);
    }
    if (shape.styled) {
        // Two tabs leave the hidden column 0 and column 1 empty, so the caption 合计 lands in column
        // 2.
        g.addItem(QStringLiteral("\t\t合计"));
        g.setSummaryRow(g.rows() - 1);
        g.setRowBackColor(g.rows() - 1, GridColor(255, 192, 192));
        g.setColRepeat(2, true); // as a total row marks its caption's column, after the rows
    }
}

// Draws one page onto a white Letter-sized image, so the test compares what is drawn as well as
// where the pages break.
QImage draw(const Paginator &p, int page)
{
    QImage image(letter.sizePixels(int(dpi)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    p.drawPage(painter, page);
    return image;
}

} // namespace

class tst_PageSpool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesAsFromTheWholeGrid_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("styled");
        QTest::addColumn<PageSetup>("setup");
        QTest::addColumn<qsizetype>("memoryLimit");
        QTest::addColumn<int>("pageCount");

        PageSetup fit;
        fit.fitWidth = true;
        PageSetup tiny;
        // With 7500 at top and at bottom, only 840 of the page's 15840 height are left, and this
        // table's last row expects no pages at all.
        tiny.top = tiny.bottom = 7500;
        QTest::newRow("a page") << 10 << 2 << false << PageSetup() << qsizetype(8 << 20) << 1;
        QTest::newRow("headings only") << 0 << 2 << true << PageSetup() << qsizetype(8 << 20) << 1;
        QTest::newRow("styled, two column bands, in memory")
            << 150 << 6 << true << PageSetup() << qsizetype(8 << 20) << 10;
        // This row is the same as the previous one except for its limit of 256 instead of 8 MiB;
        // the file header ties that difference to rows waiting in the temporary file rather than
        // in memory.
        QTest::newRow("styled, two column bands, in the file")
            << 150 << 6 << true << PageSetup() << qsizetype(256) << 10;
        QTest::newRow("fitted to the width") << 120 << 9 << true << fit << qsizetype(256) << 4;
        QTest::newRow("page too small") << 20 << 2 << false << tiny << qsizetype(256) << 0;
    }
    void pagesAsFromTheWholeGrid()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, styled);
        QFETCH(PageSetup, setup);
        QFETCH(qsizetype, memoryLimit);
        QFETCH(int, pageCount);
        const Shape shape{.rows = rows, .columns = columns, .styled = styled};
        PageSections sections;
        sections.criteriaLine = QStringLiteral("起始日期：2026-01-01  截止日期：2026-12-31");

        auto whole = std::make_shared<FlexGrid>();
        fill(*whole, shape);
        // The reference layout is built from a grid that was filled completely before any
        // pagination started.
        const Paginator expected(whole, QStringLiteral("客户销售情况汇总表"), setup, letter, dpi, sections);

        // The spool gets the same title, setup, paper, resolution and sections as the reference;
        // only the memory limit is extra.
        PageSpool spool(QStringLiteral("客户销售情况汇总表"), setup, letter, dpi, sections, memoryLimit);
        FlexGrid streamed;
        // The sink is set before fill, so the rows reach the spool one by one as they are added,
        // not after the grid is finished.
        streamed.setRowSink(&spool);
        fill(streamed, shape);
        QCOMPARE(streamed.finishRows(), FlexGrid::Finished::Whole);
        QVERIFY(spool.problem().isEmpty());
        // The finished grid is passed to pages() as well as the rows the spool has already
        // received.
        const auto pages = spool.pages(streamed);

        // The table pins the reference's page count first, so a shared fault in both layouts
        // cannot pass by agreeing with itself.
        QCOMPARE(expected.pageCount(), pageCount);
        // In the "page too small" row both layouts must fail alike, and the loop below then runs
        // zero times.
        QCOMPARE(pages->error(), expected.error());
        QCOMPARE(pages->pageCount(), expected.pageCount());
        QCOMPARE(pages->rowBandCount(), expected.rowBandCount());
        for (int i = 0; i < expected.pageCount(); ++i) {
            const Paginator::Page a = pages->page(i), b = expected.page(i);
            // The four bounds are compared as lists, so a failure shows them all together.
            QCOMPARE(QList<int>({a.firstRow, a.lastRow, a.firstCol, a.lastCol}),
                     QList<int>({b.firstRow, b.lastRow, b.firstCol, b.lastCol}));
            QVERIFY2(draw(*pages, i) == draw(expected, i), qPrintable(QStringLiteral("page %1").arg(i + 1)));
        }
    }
};

QTEST_MAIN(tst_PageSpool)
#include "tst_pagespool.moc"
