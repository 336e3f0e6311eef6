// The grid with a million rows: filling it line by line, and painting one
// screenful anywhere in it (what a scroll step costs).
#include "controls/flexgrid.h"
#include "controls/gui/gridpainter.h"
#include "view/gridoutput.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace tallow;

namespace {

const int rowCount = 1000000;

FlexGrid &millionRows()
{
    static FlexGrid grid = [] {
        FlexGrid g(1, 12);
        for (int i = 0; i < rowCount; ++i)
            g.addItem(QStringLiteral("%1\t2026-11-02\t01.02.%2\t南京华盛贸易有限公司\t孙丽\t03.01.%"
                                     "3\t三相异步电动机\tYE3-132M-4\tXS%4\t%5\t台\t%6")
                          .arg(i)
                          .arg(i % 1000, 3, 10, QLatin1Char('0'))
                          .arg(i % 997, 3, 10, QLatin1Char('0'))
                          .arg(i, 6, 10, QLatin1Char('0'))
                          .arg(i % 50)
                          .arg(i * 12.34, 0, 'f', 2));
        g.setColHidden(0, true);
        g.setColFormat(9, QStringLiteral("#,###0.##"));
        g.setColFormat(11, QStringLiteral("#,###0.00"));
        return g;
    }();
    return grid;
}

void BM_AddItemMillionRows(benchmark::State &state)
{
    for (auto _ : state) {
        FlexGrid g(1, 12);
        for (int i = 0; i < rowCount; ++i)
            g.addItem(QStringLiteral("%1\t2026-11-02\t01.02.003\t南京华盛贸易有限公司\t孙丽\t03.01."
                                     "007\t三相异步电动机\tYE3-132M-4\tXS001951\t6\t台\t63207.43")
                          .arg(i));
        benchmark::DoNotOptimize(g.rows());
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

// The runner's TSV of a million rows: as it was made (each row's cells as
// strings, joined, the whole converted to UTF-8) and from the grid's own lines.
void BM_TsvThroughStrings(benchmark::State &state)
{
    const FlexGrid &grid = millionRows();
    for (auto _ : state) {
        QString out;
        for (int r = 0; r < grid.rows(); ++r)
            out += grid.rowTexts(r).join(u'\t') + u'\n';
        benchmark::DoNotOptimize(out.toUtf8().size());
    }
}

void BM_TsvFromStoredLines(benchmark::State &state)
{
    const FlexGrid &grid = millionRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(gridToTsv(grid).size());
}

void BM_PaintScreenfulAnywhere(benchmark::State &state)
{
    FlexGrid &grid = millionRows();
    QImage image(1280, 720, QImage::Format_RGB32);
    GridPainter painter(grid, 96, 96);
    int first = 1;
    for (auto _ : state) {
        QPainter p(&image);
        painter.paintRows(p, first, first + 36, 0, 0, image.rect());
        first = (first + 104729) % (rowCount - 40) + 1; // jump about the grid
    }
}

} // namespace

BENCHMARK(BM_AddItemMillionRows)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PaintScreenfulAnywhere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TsvThroughStrings)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TsvFromStoredLines)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the painted text
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
