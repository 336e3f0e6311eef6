// Lays a FlexGrid out on pages and draws one page at a time on any painter:
// the preview asks only for the pages it shows, the printer and PDF stream
// page after page, so memory does not grow with the page count.
//
// Every page carries the title and the run's criteria line at its head, the
// heading rows on white, as many whole rows as fit (a row is never cut) and
// "第 i 页  共 n 页" at its foot. A page setup that fits to the width shrinks
// a wide grid to the page (not below PageSetup::minFitScale). A grid still
// wider continues column band by column band: all pages of the first band top
// to bottom, then those of the next ("down, then across", as spreadsheets
// print); each band repeats the headings and, at its left, the columns that
// name the row (FlexGrid::colRepeat). A page holds only the text it shows.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "print/gui/paper.h"
#include "print/pagesetup.h"

#include <QFont>
#include <QPageSize>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace tallow {

// What goes around the grid: for grid printing the criteria line under the
// running title; for a template a report header above the first rows (or
// above every page's rows), a report footer below the last ones, its own
// page-number text, and no running title (the template places the title itself).
struct TALLOW_PRINT_EXPORT PageSections
{
    QString criteriaLine;                   // under the running title on every page; empty: none
    int headerHeight = 0, footerHeight = 0; // twips
    bool headerOnEveryPage = false;
    // Draw a section into its area (painter units of the given dpi).
    std::function<void(QPainter &, const QRect &area, qreal dpi)> drawHeader, drawFooter;
    // "{page}" and "{pages}" are replaced; empty: the grid printing counter.
    QString counterText;
    bool runningTitle = true;
};

class GridPainter;

class TALLOW_PRINT_EXPORT Paginator
{
public:
    // The grid is shared, not copied: the layout keeps what it was given even
    // when the window refills or closes. dpi is the painter's units per inch.
    Paginator(std::shared_ptr<const FlexGrid> grid, QString title, PageSetup setup,
              QPageSize paper = defaultPaper(), qreal dpi = 600, PageSections sections = {});

    // The rows [first, last] of the page's row band (from 0), below the fixed rows of a grid of
    // their own: where a layout whose grid holds only its fixed rows finds a page's rows.
    using PageRows = std::function<std::shared_ptr<const FlexGrid>(int rowBand, int first, int last)>;
    // A layout whose rows arrive one by one (addRow, then finishRows): head holds the column set-up
    // and the fixed rows, pageRows gives each page's rows when it is drawn.
    Paginator(std::shared_ptr<const FlexGrid> head, QString title, PageSetup setup, QPageSize paper,
              qreal dpi, PageSections sections, PageRows pageRows);
    // The next row, of that height in twips; true when it starts a new row band.
    bool addRow(int twips);
    // After the last row.
    void finishRows();
    // The column bands again, from the grid's column set-up as it is now: a total row, added after
    // the rows, marks its caption's column to repeat.
    void layOutColumnsAgain();

    // Why the grid cannot be laid out with this page setup; no pages then.
    const std::optional<QString> &error() const { return m_error; }
    // What printed otherwise than shown (a column cut to the page width).
    const QStringList &warnings() const { return m_warnings; }

    int pageCount() const;
    const QString &title() const { return m_title; }
    const PageSetup &pageSetup() const { return m_setup; }
    const QPageSize &paper() const { return m_paper; }
    qreal dpi() const { return m_dpi; }
    // The paper in painter units, turned for the orientation.
    QSize pageSize() const { return m_pageSize; }

    // Where page i (from 0) takes its rows and columns from.
    struct Page
    {
        int firstRow, lastRow; // data rows
        int firstCol, lastCol; // the band's columns, hidden ones included
    };
    Page page(int index) const;
    int rowBandCount() const { return int(m_rowStarts.size()); }
    // Where the grid (its heading rows first) is drawn on every page, in device units.
    const QRect &gridArea() const { return m_gridArea; }
    const QRect &titleArea() const { return m_titleArea; }
    int colBandCount() const { return int(m_colStarts.size()); }
    // The columns page i shows, left to right: the repeated ones first on a later band.
    const std::vector<int> &pageColumns(int index) const;
    // How much the grid was shrunk to fit the width: 1 when it was not.
    qreal scale() const { return m_scale; }

    // Draws page i on a painter whose origin is the paper's top left corner.
    void drawPage(QPainter &painter, int index) const;

    static QString pageCounter(int page, int count);
    // A font of that size in the painter units of a resolution.
    static QFont font(qreal points, qreal dpi, bool bold = false);

private:
    int toDevice(double twips) const { return qRound(twips * m_dpi / 1440.0); }
    // Everything but the row bands: the areas, the shrink to the width, the column bands.
    void layout();
    // The column bands across the grid area's width.
    void layOutColumns(const GridPainter &gp);
    QFont font(qreal points, bool bold = false) const { return font(points, m_dpi, bold); }

    std::shared_ptr<const FlexGrid> m_grid;
    PageRows m_pageRows; // empty: the grid holds every row
    QString m_title;
    PageSetup m_setup;
    QPageSize m_paper;
    qreal m_dpi;
    PageSections m_sections;
    QSize m_pageSize;
    QRect m_gridArea;           // where the grid goes on every page
    QRect m_titleArea;          // where the title goes
    QRect m_criteriaArea;       // where the criteria line goes
    qreal m_criteriaPoints = 0; // its type size, the largest that fits it on one line
    qreal m_scale = 1;          // the grid's shrink to the width
    std::optional<QString> m_error;
    QStringList m_warnings;
    int m_fixedHeight = 0, m_rowSpace = 0;       // device units the fixed rows take and leave
    int m_rows = 0;                              // the rows laid out, the fixed ones included
    int m_used = 0;                              // how much of the last row band the rows take
    std::vector<int> m_rowStarts;                // first data row of each row band
    std::vector<int> m_colStarts;                // first column of each column band
    std::vector<std::vector<int>> m_bandColumns; // what each band paints, left to right
};

// The font reports print in: a CJK face, so that Chinese text embeds as itself.
TALLOW_PRINT_EXPORT QString printFontFamily();

} // namespace tallow
