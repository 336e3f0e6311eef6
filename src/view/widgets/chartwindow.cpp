/*
 * Shows a report grid as charts in a window of its own. The constructor picks a chart set by Kind,
 * turns the grid into bars or pie totals through ChartData, and puts each chart on its own tab.
 * Export and print both act on whichever tab is current. Export draws the caption and criteria
 * line above a grab of the chart and writes the result as one PNG file. Print applies the report's
 * stored orientation and margins, then renders the live chart view straight onto the printer.
 */
#include "view/widgets/chartwindow.h"

#include "view/widgets/componentlocale.h"

#include "session/filewrite.h"

#include "print/gui/printinfostore.h"
#include "session/profile.h"
#include "session/sharedconnection.h"
#include "view/chartdata.h"
#include "view/widgets/windowplace.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QToolBar>
#include <QValueAxis>

#include <algorithm>

namespace tallow {

namespace {

// bars is taken by value, so reversing it leaves the caller's data alone. The caller's series
// decides the style (stacked, horizontal or plain), and the chart takes it over.
QChartView *barChart(ChartData::Bars bars, QAbstractBarSeries *series, bool horizontal)
{
    // Across the page the first category is drawn at the bottom: reversed, the first stands on top.
    if (horizontal) {
        // Categories and every series' values are reversed together, so each value stays beside
        // its category.
        std::reverse(bars.categories.begin(), bars.categories.end());
        for (ChartData::Series &s : bars.series)
            std::reverse(s.values.begin(), s.values.end());
    }
    for (const ChartData::Series &s : bars.series) {
        // Each ChartData series becomes one bar set, owned by the series once appended.
        auto *set = new QBarSet(s.name);
        for (double v : s.values)
            *set << v;
        series->append(set);
    }
    auto *chart = new QChart;
    chart->setTitle(bars.title);
    chart->addSeries(series);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Figures as the reports write them: 12,345 with the thousands separated.
    chart->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    chart->setLocalizeNumbers(true);
    auto *categories = new QBarCategoryAxis;
    categories->append(bars.categories);
    // Long names under upright bars ("code name"): slanted, whole, rather than cut to "电…" or "0…".
    const bool longLabels = std::any_of(bars.categories.cbegin(), bars.categories.cend(),
                                        [](const QString &label) { return label.size() > 6; });
    // Only upright bars are slanted, and only for more than six categories or any label over six
    // characters: seven categories, or a single seven-character label, tilt them to -45 degrees.
    if (!horizontal && (bars.categories.size() > 6 || longLabels))
        categories->setLabelsAngle(-45);
    auto *values = new QValueAxis;
    // Whole numbers on the value axis, whatever fractions the values carry.
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(categories, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(values);
    // Comes after both axes are attached, so it rounds the range the series' values have set.
    values->applyNiceNumbers(); // round steps, not the largest value split in four
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto *view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// Names and values are paired by position. Entries beyond the shorter list are dropped.
QChartView *pieChart(const QString &title, const QStringList &names, const ChartData::Series &totals)
{
    auto *series = new QPieSeries;
    for (int i = 0; i < names.size() && i < totals.values.size(); ++i)
        if (totals.values[i] > 0)
            series->append(names[i], totals.values[i]);
    series->setLabelsVisible(true);
    // Labels are rewritten only after every slice is in, because a slice's percentage depends on
    // the sum of all of them. A slice of 30 out of a total of 120 reads "name 25.0%".
    for (QPieSlice *slice : series->slices())
        slice->setLabel(
            QStringLiteral("%1 %2%").arg(slice->label()).arg(slice->percentage() * 100, 0, 'f', 1));
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->addSeries(series);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignRight);
    auto *view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace

ChartWindow::ChartWindow(ReportContext &context, Kind kind, const FlexGrid &grid, const QString &caption,
                         qint16 printTypeId, const QString &criteriaLine,
                         const QHash<QString, QString> &groups, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_printTypeId(printTypeId)
    , m_caption(caption)
    , m_criteriaLine(criteriaLine)
{
    useComponentLocale(*this);
    setObjectName(QStringLiteral("frmChart"));
    setWindowTitle(caption + tr(" - 图表"));
    // The window deletes itself when closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    fitToScreen(*this, QSize(960, 620));
    rememberPlace(*this, Profile::pathInFolder(m_context.session.settings().gAppPath));
    QToolBar *bar = addToolBar(tr("图表"));
    bar->setMovable(false);
    bar->addAction(tr("导出图片"), this, &ChartWindow::exportClicked)
        ->setObjectName(QStringLiteral("ExportPng"));
    bar->addAction(tr("打印"), this, &ChartWindow::printClicked)->setObjectName(QStringLiteral("Print"));
    bar->addSeparator();
    bar->addAction(tr("关闭"), this, &QWidget::close);
    // Public. picture and printClicked both read its current widget.
    tabs = new QTabWidget(this);
    setCentralWidget(tabs);

    switch (kind) {
    case Kind::Aging: {
        // Kept whole, because its series names also label the pie's slices.
        const ChartData::Bars byGroup = ChartData::agingByGroup(grid, groups);
        tabs->addTab(barChart(byGroup, new QStackedBarSeries, false), tr("按分组"));
        QStringList names;
        for (const ChartData::Series &s : byGroup.series)
            names << s.name;
        // The pie pairs these names with the aging totals by position, so both must list the
        // buckets in the same order.
        tabs->addTab(pieChart(tr("账龄合计"), names, ChartData::agingTotals(grid)), tr("合计"));
        break;
    }
    case Kind::Margins:
        tabs->addTab(barChart(ChartData::topMargins(grid), new QHorizontalBarSeries, true),
                     tr("毛利率前 20 名"));
        break;
    case Kind::StockLevels:
        tabs->addTab(barChart(ChartData::stockLevels(grid), new QBarSeries, false), tr("库存与上下限"));
        break;
    // No tabs at all: picture then returns a null image, and printing reports that it cannot
    // start.
    case Kind::None:
        break;
    }
}

QImage ChartWindow::picture() const
{
    auto *view = qobject_cast<QChartView *>(tabs->currentWidget());
    if (!view)
        return QImage();
    // The report's title and the run's criteria above the chart: a picture that says what it shows.
    const QImage chart = view->grab().toImage();
    // The title is set bold at 1.3 times the window font's point size.
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    const QFontMetrics titleMetrics(titleFont), lineMetrics(font());
    const int pad = 8;
    // The grab is at the screen's device pixel ratio. A view 960 pixels wide on a 2x screen gives
    // a 1920-pixel image, and width is 960 again, the logical size all the layout below uses.
    const int width = qRound(chart.width() / chart.devicePixelRatio());
    // The whole criteria line, wrapped over as many lines as it takes.
    const QRect criteriaBox =
        m_criteriaLine.isEmpty()
            ? QRect()
            : lineMetrics.boundingRect(QRect(0, 0, width - 2 * pad, 10000), Qt::TextWordWrap, m_criteriaLine);
    // With a pad of 8, a title 26 high and criteria wrapped to 36, the head is 8 + 26 + 36 + 8 =
    // 78.
    const int head = pad + titleMetrics.height() + criteriaBox.height() + pad;
    QImage out(chart.width(), chart.height() + head, QImage::Format_ARGB32);
    // The painter then works in the same logical units as width and head.
    out.setDevicePixelRatio(chart.devicePixelRatio());
    out.fill(Qt::white);
    QPainter p(&out);
    p.setPen(Qt::black);
    p.setFont(titleFont);
    p.drawText(QRect(pad, pad, width - 2 * pad, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               titleMetrics.elidedText(m_caption, Qt::ElideRight, width - 2 * pad));
    if (!m_criteriaLine.isEmpty()) {
        p.setFont(font());
        p.drawText(QRect(pad, pad + titleMetrics.height(), width - 2 * pad, criteriaBox.height()),
                   Qt::AlignLeft | Qt::TextWordWrap, m_criteriaLine);
    }
    // The chart goes directly under the head.
    p.drawImage(QPoint(0, head), chart);
    p.end();
    return out;
}

bool ChartWindow::exportPng(const QString &path)
{
    QString target = path;
    // Any case of ".png" is kept as given: "chart.PNG" stays as it is and "chart" becomes
    // "chart.png".
    if (!target.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        target += QStringLiteral(".png");
    // Whole or not at all: a full disk leaves the picture that was there.
    const QImage image = picture();
    // The callback's result says whether the encoding worked. Any failure comes back in st and is
    // shown as a critical message.
    const DbStatus st = writeWholeFile(target, [&](QIODevice &device) { return image.save(&device, "PNG"); });
    if (!st) {
        m_context.messenger.message(st.error().description(), MessageIcon::Critical, m_context.title());
        return false;
    }
    return true;
}

void ChartWindow::exportClicked()
{
    const auto name = m_context.messenger.saveFileName(tr("导出图片"), tr("PNG 图片(*.png)"), QString());
    // Checks run left to right, and each stops the rest: a cancelled or empty name first, then
    // refusedOverBook, then the export. The success message appears only when all of them pass.
    if (name && !name->isEmpty() && !m_context.refusedOverBook(*name) && exportPng(*name))
        m_context.messenger.message(tr("导出成功!"), MessageIcon::Information, m_context.title());
}

void ChartWindow::printClicked()
{
    // The report's stored page set-up, as its grid prints with.
    QString warning;
    // A failed lookup falls back to a default PageSetup. The warning is shown even when a set-up
    // did come back.
    auto setup = withConnection(m_context.session.db, [&](Connection &c) {
        return PrintInfo::getMargin(c, m_printTypeId, &warning);
    });
    const PageSetup page = setup ? setup.value() : PageSetup();
    if (!warning.isEmpty())
        m_context.messenger.message(warning, MessageIcon::Exclamation, m_context.title());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(page.orientation == PageSetup::Landscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    // Stored margins are in twips, 1440 to the inch, so 1440 becomes 25.4 mm and 720 becomes 12.7
    // mm.
    const auto mm = [](int twips) { return twips / 1440.0 * 25.4; };
    printer.setPageMargins(QMarginsF(mm(page.left), mm(page.top), mm(page.right), mm(page.bottom)),
                           QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    // A cancelled dialog, or an output file refusedOverBook refuses, prints nothing.
    if (dialog.exec() != QDialog::Accepted || m_context.refusedOverBook(printer.outputFileName()))
        return;
    auto *view = qobject_cast<QChartView *>(tabs->currentWidget());
    QPainter painter;
    if (!view || !painter.begin(&printer)) {
        m_context.messenger.message(tr("无法打印图表：打印机不能开始打印。"), MessageIcon::Critical,
                                    m_context.title());
        return;
    }
    // Drawn at the printer's resolution, not a screen picture scaled up.
    const QSize size = view->viewport()->size().scaled(painter.viewport().size(), Qt::KeepAspectRatio);
    view->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), view->viewport()->rect());
    painter.end();
}

} // namespace tallow
