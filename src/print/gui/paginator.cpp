#include "print/gui/paginator.h"

#include "controls/gui/gridpainter.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

namespace tallow {

namespace {
constexpr int titleHeight = 420; // twips: a 12-point bold line
constexpr int titleGap = 60;
constexpr int criteriaLineHeight = 300; // twips: a 9-point line
constexpr qreal minCriteriaPoints = 7;
constexpr int counterFromBottom = 600; // the page counter's top, from the paper's foot
constexpr qreal gridPoints = 9;
constexpr qreal titlePoints = 12;
} // namespace

QString printFontFamily()
{
    // WenQuanYi first: a PDF maps each glyph back to the first code point that has it, and Noto Sans
    // CJK gives the Kangxi radicals (U+2F00...) the glyphs of 日, 页, 户, so their text would not search.
    // Under a Chinese locale the database lists the faces by their Chinese names.
    static const QString family = [] {
        const QStringList known = QFontDatabase::families();
        for (const QString &candidate : {QStringLiteral("WenQuanYi Micro Hei"),
                                         QStringLiteral("文泉驿微米黑"), QStringLiteral("文泉驛微米黑"),
                                         QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC")})
            if (known.contains(candidate))
                return candidate;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

Paginator::Paginator(std::shared_ptr<const FlexGrid> grid, QString title, PageSetup setup, QPageSize paper,
                     qreal dpi, PageSections sections)
    : Paginator(std::move(grid), std::move(title), setup, std::move(paper), dpi, std::move(sections),
                PageRows())
{
    if (m_error)
        return;
    for (int r = m_rows; r < m_grid->rows(); ++r)
        addRow(m_grid->rowHeight(r));
    finishRows();
}

Paginator::Paginator(std::shared_ptr<const FlexGrid> head, QString title, PageSetup setup, QPageSize paper,
                     qreal dpi, PageSections sections, PageRows pageRows)
    : m_grid(std::move(head))
    , m_pageRows(std::move(pageRows))
    , m_title(std::move(title))
    , m_setup(setup)
    , m_paper(std::move(paper))
    , m_dpi(dpi)
    , m_sections(std::move(sections))
{
    const QSizeF twips = paperTwips(m_setup, m_paper);
    m_pageSize = QSize(toDevice(twips.width()), toDevice(twips.height()));
    layout();
}

QString Paginator::pageCounter(int page, int count)
{
    return QCoreApplication::translate("Paginator", "第 %1 页  共 %2 页").arg(page).arg(count);
}

QFont Paginator::font(qreal points, qreal dpi, bool bold)
{
    QFont f(printFontFamily());
    f.setPixelSize(std::max(1, qRound(points * dpi / 72.0)));
    f.setBold(bold);
    return f;
}

void Paginator::layout()
{
    if (auto why = printProblem(m_setup, m_paper)) {
        m_error = why;
        return;
    }
    const int left = toDevice(m_setup.left), top = toDevice(m_setup.top);
    const int width = m_pageSize.width() - left - toDevice(m_setup.right);
    // The title and the criteria line sit in the top margin when they fit there, else above the grid.
    const int criteriaHeight = m_sections.criteriaLine.isEmpty() ? 0 : criteriaLineHeight;
    const int headingHeight = titleHeight + criteriaHeight;
    int gridTop = top;
    if (!m_sections.runningTitle) {
        m_titleArea = QRect();
    } else if (m_setup.top >= headingHeight + 2 * titleGap) {
        m_titleArea = QRect(left, top - toDevice(headingHeight + titleGap), width, toDevice(titleHeight));
    } else {
        m_titleArea = QRect(left, top, width, toDevice(titleHeight));
        gridTop = top + toDevice(headingHeight + titleGap);
    }
    if (m_sections.runningTitle && criteriaHeight > 0) {
        m_criteriaArea = QRect(left, m_titleArea.bottom() + 1, width, toDevice(criteriaHeight));
        // One line: a long one in a smaller type, cut with "…" only below the smallest.
        m_criteriaPoints = gridPoints;
        while (m_criteriaPoints > minCriteriaPoints &&
               QFontMetrics(font(m_criteriaPoints)).horizontalAdvance(m_sections.criteriaLine) >
                   m_criteriaArea.width())
            m_criteriaPoints -= 0.5;
    }
    // The grid ends at the bottom margin, or above the page counter when that reaches higher.
    const int gridBottom = std::min(m_pageSize.height() - toDevice(m_setup.bottom),
                                    m_pageSize.height() - toDevice(counterFromBottom + titleGap));
    m_gridArea = QRect(left, gridTop, width, gridBottom - gridTop);

    const FlexGrid &grid = *m_grid;
    // Fit to the width: the whole grid, figures and rows alike, drawn smaller.
    if (m_setup.fitWidth) {
        const GridPainter full(grid, m_dpi, m_dpi);
        int visible = 0;
        for (int c = 0; c < grid.cols(); ++c)
            visible += full.colWidth(c) > 0;
        // Each column's width is rounded to whole units: a unit each is left for that.
        if (full.totalWidth() > width)
            m_scale = std::max(PageSetup::minFitScale, qreal(width - visible) / full.totalWidth());
    }
    const GridPainter gp(grid, m_dpi * m_scale, m_dpi * m_scale);
    m_fixedHeight = 0;
    for (int r = 0; r < grid.fixedRows() && r < grid.rows(); ++r)
        m_fixedHeight += gp.rowHeight(r);
    m_rowSpace = m_gridArea.height() - m_fixedHeight;
    const int header = toDevice(m_sections.headerHeight), footer = toDevice(m_sections.footerHeight);
    if (m_rowSpace - header < toDevice(FlexGrid::defaultRowHeight) || m_gridArea.height() < footer) {
        m_error = QStringLiteral("页面太小：表头放下之后已没有一行的位置。请减小上下页边距，或改用横向。");
        return;
    }
    layOutColumns(gp);
    // The rows start the first page; the report header takes room on it.
    m_rows = std::min(grid.fixedRows(), grid.rows());
    m_rowStarts.push_back(m_rows);
    m_used = header;
}

bool Paginator::addRow(int twips)
{
    // As many whole rows as fit a page; a row taller than the space gets a page of its own. The
    // report header takes room on the first page, or on every page when it heads each.
    const int header = toDevice(m_sections.headerHeight);
    const auto headerOf = [&] {
        return m_rowStarts.size() == 1 || m_sections.headerOnEveryPage ? header : 0;
    };
    const int h = GridPainter::rowPixels(twips, m_dpi * m_scale);
    bool newPage = false;
    if (m_used > headerOf() && m_used + h > m_rowSpace) {
        m_rowStarts.push_back(m_rows);
        m_used = headerOf();
        newPage = true;
    }
    m_used += h;
    ++m_rows;
    return newPage;
}

void Paginator::finishRows()
{
    // The report footer follows the last row, on a page of its own when the last one is full.
    const int footer = toDevice(m_sections.footerHeight);
    if (footer > 0 && m_fixedHeight + m_used + footer > m_gridArea.height())
        m_rowStarts.push_back(m_rows);
}

void Paginator::layOutColumnsAgain()
{
    if (m_error)
        return;
    m_colStarts.clear();
    m_bandColumns.clear();
    m_warnings.clear(); // the columns' own
    layOutColumns(GridPainter(*m_grid, m_dpi * m_scale, m_dpi * m_scale));
}

void Paginator::layOutColumns(const GridPainter &gp)
{
    const int width = m_gridArea.width();
    const FlexGrid &grid = *m_grid;
    // The columns that name the row lead every later band, unless they would take half its width.
    std::vector<int> repeated;
    int repeatedWidth = 0;
    for (int c = 0; c < grid.cols(); ++c)
        if (grid.colRepeat(c) && gp.colWidth(c) > 0) {
            repeated.push_back(c);
            repeatedWidth += gp.colWidth(c);
        }
    if (repeatedWidth > width / 2) {
        repeated.clear();
        repeatedWidth = 0;
    }
    // Column bands: as many visible columns as fit the printable width; a later band starts with the
    // repeated columns, which then do not print again in their own place.
    const auto isRepeated = [&repeated](int c) {
        return std::find(repeated.begin(), repeated.end(), c) != repeated.end();
    };
    std::vector<int> band;
    int used = 0;
    for (int c = 0; c < grid.cols(); ++c) {
        const int w = gp.colWidth(c);
        const bool laterBand = m_colStarts.size() > 1;
        if (w == 0 || (laterBand && isRepeated(c)))
            continue;
        if (m_colStarts.empty()) {
            m_colStarts.push_back(0);
        } else if (used > (laterBand ? repeatedWidth : 0) && used + w > width) {
            m_bandColumns.push_back(std::move(band));
            m_colStarts.push_back(c);
            band = repeated;
            used = repeatedWidth;
            if (isRepeated(c))
                continue;
        }
        if (w > width - (m_colStarts.size() > 1 ? repeatedWidth : 0))
            m_warnings << QStringLiteral("第 %1 列（%2）比可打印宽度宽，打印时被截断。")
                              .arg(c)
                              .arg(grid.text(0, c).isEmpty() ? QStringLiteral("无标题") : grid.text(0, c));
        band.push_back(c);
        used += w;
    }
    if (m_colStarts.empty())
        m_colStarts.push_back(0);
    m_bandColumns.push_back(std::move(band));
}

int Paginator::pageCount() const
{
    return m_error ? 0 : rowBandCount() * colBandCount();
}

Paginator::Page Paginator::page(int index) const
{
    const int rowBand = index % rowBandCount();
    const int colBand = index / rowBandCount();
    const auto next = [](const std::vector<int> &starts, int band, int end) {
        return band + 1 < int(starts.size()) ? starts[size_t(band) + 1] - 1 : end;
    };
    return Page{m_rowStarts[size_t(rowBand)], next(m_rowStarts, rowBand, m_rows - 1),
                m_colStarts[size_t(colBand)], next(m_colStarts, colBand, m_grid->cols() - 1)};
}

const std::vector<int> &Paginator::pageColumns(int index) const
{
    static const std::vector<int> none;
    if (index < 0 || index >= pageCount())
        return none;
    return m_bandColumns[size_t(index / rowBandCount())];
}

void Paginator::drawPage(QPainter &painter, int index) const
{
    if (index < 0 || index >= pageCount())
        return;
    Page pg = page(index);
    const int rowBand = index % rowBandCount();
    // Rows kept elsewhere come in a grid of their own, below its fixed rows.
    std::shared_ptr<const FlexGrid> loaded;
    if (m_pageRows && pg.firstRow <= pg.lastRow) {
        loaded = m_pageRows(rowBand, pg.firstRow, pg.lastRow);
        pg.lastRow = loaded->fixedRows() + pg.lastRow - pg.firstRow;
        pg.firstRow = loaded->fixedRows();
    }
    const FlexGrid &grid = loaded ? *loaded : *m_grid;
    const qreal gridDpi = m_dpi * m_scale;
    GridPainter gp(grid, gridDpi, gridDpi);
    gp.columns = pageColumns(index);

    painter.save();
    painter.setPen(Qt::black);
    if (m_sections.runningTitle) {
        painter.setFont(font(titlePoints, true));
        // Centred, as the window and the templates have it.
        painter.drawText(m_titleArea, Qt::AlignHCenter | Qt::AlignVCenter, m_title);
    }
    if (m_criteriaArea.isValid()) {
        painter.setFont(font(m_criteriaPoints));
        painter.drawText(m_criteriaArea, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_sections.criteriaLine, Qt::ElideRight,
                                                          m_criteriaArea.width()));
    }
    int top = m_gridArea.top();
    if ((rowBand == 0 || m_sections.headerOnEveryPage) && m_sections.headerHeight > 0) {
        const QRect area(m_gridArea.left(), top, m_gridArea.width(), toDevice(m_sections.headerHeight));
        if (m_sections.drawHeader)
            m_sections.drawHeader(painter, area, m_dpi);
        top = area.bottom() + 1;
    }

    int bandWidth = 0;
    for (int c : gp.columns)
        bandWidth += gp.colWidth(c);
    int fixedHeight = 0, rowsHeight = 0;
    for (int r = 0; r < grid.fixedRows() && r < grid.rows(); ++r)
        fixedHeight += gp.rowHeight(r);
    for (int r = pg.firstRow; r <= pg.lastRow; ++r)
        rowsHeight += gp.rowHeight(r);
    // A page holding only the report footer shows no grid.
    const bool footerOnly = pg.firstRow > pg.lastRow && rowBand > 0;
    const QRect table(m_gridArea.left(), top, std::min(bandWidth, m_gridArea.width()),
                      footerOnly ? 0 : fixedHeight + rowsHeight);
    const int x = m_gridArea.left();

    if (!footerOnly) {
        painter.setFont(font(gridPoints * m_scale));
        painter.setClipRect(table);
        gp.visibleArea = table;
        gp.textWithinVisibleArea = true;
        if (grid.fixedRows() > 0)
            gp.paintRows(painter, 0, grid.fixedRows() - 1, x, table.top(), table, Qt::white);
        if (pg.lastRow >= pg.firstRow)
            gp.paintRows(painter, pg.firstRow, pg.lastRow, x, table.top() + fixedHeight, table);
        painter.setClipping(false);
        painter.setPen(gp.gridLineColor);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(table.adjusted(0, 0, -1, -1));
    }
    if (rowBand == rowBandCount() - 1 && m_sections.footerHeight > 0 && m_sections.drawFooter) {
        const QRect area(m_gridArea.left(), table.top() + table.height(), m_gridArea.width(),
                         toDevice(m_sections.footerHeight));
        m_sections.drawFooter(painter, area, m_dpi);
    }

    painter.setPen(Qt::black);
    painter.setFont(font(gridPoints));
    const QRect counter(0, m_pageSize.height() - toDevice(counterFromBottom), m_pageSize.width(),
                        toDevice(titleHeight));
    QString counterText = pageCounter(index + 1, pageCount());
    if (!m_sections.counterText.isEmpty())
        counterText = QString(m_sections.counterText)
                          .replace(QLatin1String("{page}"), QString::number(index + 1))
                          .replace(QLatin1String("{pages}"), QString::number(pageCount()));
    painter.drawText(counter, Qt::AlignHCenter | Qt::AlignTop, counterText);
    painter.restore();
}

} // namespace tallow
