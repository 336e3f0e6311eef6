// Printing a big grid: PDF pages per second through the paginator against a
// bare QPdfWriter loop drawing the same texts, the peak memory of the PDF run
// (flat in the page count), and what opening the preview of a million rows costs.
#include "print/gui/pageoutput.h"
#include "print/gui/templatestore.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <functional>

#include <benchmark/benchmark.h>

using namespace tallow;

namespace {

// A customer-sales-shaped grid whose visible columns fit a portrait A4 page.
std::shared_ptr<FlexGrid> salesGrid(int rows)
{
    auto g = std::make_shared<FlexGrid>(1, 9);
    const QStringList headings = {"",         "日期",     "客户代码", "客户名称", "产品代码",
                                  "产品名称", "单据编号", "销售数量", "销售金额"};
    const int widths[] = {0, 1100, 1000, 2400, 1000, 1500, 1100, 1000, 1500};
    for (int c = 0; c < 9; ++c) {
        g->setText(0, c, headings[c]);
        g->setColWidth(c, widths[c]);
    }
    g->setColHidden(0, true);
    g->setColFormat(7, QStringLiteral("#,###0.##"));
    g->setColFormat(8, QStringLiteral("#,###0.00"));
    for (int i = 0; i < rows; ++i)
        g->addItem(QStringLiteral(
                       "\t2026-11-02\t01.02.%1\t南京华盛贸易有限公司\t03.01.%2\t三相异步电动机\tXS%3\t%4\t%5")
                       .arg(i % 1000, 3, 10, QLatin1Char('0'))
                       .arg(i % 997, 3, 10, QLatin1Char('0'))
                       .arg(i, 6, 10, QLatin1Char('0'))
                       .arg(i % 50)
                       .arg(i * 12.34, 0, 'f', 2));
    return g;
}

// Peak resident memory since the last reset, in MiB (Linux).
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Lays pages out and writes them to a PDF once per iteration: pages, pages a
// second, and how far the peak memory grew while it ran.
void writePdfMeasured(benchmark::State &state,
                      const std::function<std::shared_ptr<const Paginator>()> &layOut)
{
    QTemporaryDir dir;
    int pages = 0;
    double before = 0, peak = 0;
    for (auto _ : state) {
        resetPeak();
        before = peakMiB();
        const auto layout = layOut();
        pages = layout->pageCount();
        if (!writePdf(*layout, dir.filePath(QStringLiteral("out.pdf"))))
            state.SkipWithError("PDF not written");
        peak = peakMiB();
    }
    state.counters["pages"] = pages;
    state.counters["pages/s"] =
        benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["peak_growth_MiB"] = peak - before;
}

void BM_PdfThroughPaginator(benchmark::State &state)
{
    const auto grid = salesGrid(int(state.range(0)));
    writePdfMeasured(state, [&] {
        return std::make_shared<const Paginator>(grid, QStringLiteral("客户销售情况明细表"), PageSetup());
    });
}

// The same texts at the same places, drawn straight onto a QPdfWriter: no grid, no formats.
void BM_PdfBareLoop(benchmark::State &state)
{
    const auto grid = salesGrid(int(state.range(0)));
    const Paginator layout(grid, QStringLiteral("客户销售情况明细表"), PageSetup());
    QTemporaryDir dir;
    const int dpi = int(layout.dpi());
    const int rowH = FlexGrid::defaultRowHeight * dpi / 1440;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("bare.pdf")));
        writer.setResolution(dpi);
        writer.setPageLayout(pageLayoutOf(layout));
        QPainter p(&writer);
        QFont font(printFontFamily());
        font.setPixelSize(9 * dpi / 72);
        p.setFont(font);
        for (int i = 0; i < layout.pageCount(); ++i) {
            if (i > 0)
                writer.newPage();
            const Paginator::Page pg = layout.page(i);
            p.drawText(QRect(500 * dpi / 1440, 400 * dpi / 1440, 8000, rowH), layout.title());
            int y = 800 * dpi / 1440;
            for (int r = 0; r <= pg.lastRow - pg.firstRow + 1; ++r, y += rowH) {
                const QStringList cells = grid->rowTexts(r == 0 ? 0 : pg.firstRow + r - 1);
                int x = 500 * dpi / 1440;
                for (int c = 1; c < cells.size(); ++c) {
                    const int w = grid->colWidth(c) * dpi / 1440;
                    p.drawText(QRect(x, y, w, rowH), cells[c]);
                    x += w;
                }
            }
            p.drawText(
                QRect(0, layout.pageSize().height() - 600 * dpi / 1440, layout.pageSize().width(), rowH),
                Qt::AlignHCenter, Paginator::pageCounter(i + 1, layout.pageCount()));
        }
        p.end();
    }
    state.counters["pages/s"] =
        benchmark::Counter(double(layout.pageCount()) * state.iterations(), benchmark::Counter::kIsRate);
}

// Stock on hand per batch printed through a template: the window's rows
// delivered as records, laid out and written, against grid printing of the same rows.
void BM_PdfThroughTemplate(benchmark::State &state)
{
    const auto grid = salesGrid(int(state.range(0)));
    writePdfMeasured(state, [&] {
        TemplateReport report(TemplateStore::defaultTemplate(*grid, QStringLiteral("即时库存"), false));
        TemplateStore::fetchRecords(report, *grid, 1);
        return report.layOut();
    });
}

// Opening the preview of a million rows as the print window does: the grid
// taken (a copy that shares its rows), laid out, the first page and one far down drawn.
void BM_PreviewOpenMillionRows(benchmark::State &state)
{
    static const auto grid = salesGrid(1000000);
    QImage image(800, 1130, QImage::Format_RGB32);
    for (auto _ : state) {
        const Paginator layout(std::make_shared<const FlexGrid>(*grid), QStringLiteral("客户销售情况明细表"),
                               PageSetup());
        QPainter p(&image);
        p.scale(800.0 / layout.pageSize().width(), 800.0 / layout.pageSize().width());
        layout.drawPage(p, 0);
        layout.drawPage(p, layout.pageCount() / 2);
        state.counters["pages"] = layout.pageCount();
    }
}

} // namespace

BENCHMARK(BM_PdfThroughPaginator)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PdfThroughPaginator)->Arg(70000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PdfThroughTemplate)->Arg(70000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PdfBareLoop)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PreviewOpenMillionRows)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the printed text
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
