#include "print/gui/pagespool.h"

#include <cstring>

namespace tallow {

namespace {

// A row as it waits in the file: its styles, its cells coloured on their own, then its line.
struct RowHead
{
    quint32 back = 0, fore = 0, borderColor = 0;
    qint32 height = 0; // twips as set; 0: the default
    quint32 lineSize = 0;
    quint16 cellColours = 0;
    quint8 borderSides = 0; // bits: left, top, right, bottom, inner vertical; 0x80 a border at all
};

struct CellColour
{
    quint16 col = 0;
    quint32 colour = 0;
};

enum : quint8
{
    borderLeft = 1,
    borderTop = 2,
    borderRight = 4,
    borderBottom = 8,
    borderInner = 16,
    bordered = 0x80
};

// A row with its styles onto the end of a spool.
bool writeRow(const FlexGrid &grid, int row, Spool &spool, std::vector<CellColour> &cells, QByteArray &record)
{
    RowHead head;
    head.back = grid.rowBackColor(row).rgb();
    head.fore = grid.foreColor(row, 0).rgb();
    head.height = grid.rowHeight(row) == FlexGrid::defaultRowHeight ? 0 : grid.rowHeight(row);
    if (const RowBorder *b = grid.rowBorder(row)) {
        head.borderColor = b->color.rgb();
        head.borderSides = quint8(bordered | (b->left ? borderLeft : 0) | (b->top ? borderTop : 0) |
                                  (b->right ? borderRight : 0) | (b->bottom ? borderBottom : 0) |
                                  (b->innerVertical ? borderInner : 0));
    }
    cells.clear();
    const GridColor rowBack = grid.rowBackColor(row);
    for (int c = 0; c < grid.cols() && c <= 0xFFFF; ++c)
        if (const GridColor colour = grid.backColor(row, c); colour != rowBack)
            cells.push_back(CellColour{quint16(c), colour.rgb()});
    head.cellColours = quint16(cells.size());
    const QByteArray &line = grid.rowLine(row);
    head.lineSize = quint32(line.size());
    record.resize(qsizetype(sizeof head + cells.size() * sizeof(CellColour)));
    std::memcpy(record.data(), &head, sizeof head);
    if (!cells.empty())
        std::memcpy(record.data() + sizeof head, cells.data(), cells.size() * sizeof(CellColour));
    return spool.append(record) && spool.append(line);
}

// The next row of a spool onto the end of a grid; false at the end.
bool readRow(Spool::Reader &reader, FlexGrid &grid, std::vector<CellColour> &colours, QByteArray &line)
{
    RowHead h;
    if (!reader.next(reinterpret_cast<char *>(&h), sizeof h))
        return false;
    colours.resize(h.cellColours);
    line.resize(qsizetype(h.lineSize));
    if ((h.cellColours > 0 && !reader.next(reinterpret_cast<char *>(colours.data()),
                                           qint64(h.cellColours * sizeof(CellColour)))) ||
        (h.lineSize > 0 && !reader.next(line.data(), h.lineSize)))
        return false;
    const int at = grid.rows();
    grid.addLine(line);
    if (h.back)
        grid.setRowBackColor(at, GridColor::fromRgb(h.back));
    if (h.fore)
        grid.setRowForeColor(at, GridColor::fromRgb(h.fore));
    if (h.height > 0)
        grid.setRowHeight(at, h.height);
    if (h.borderSides & bordered)
        grid.setBorder(at, at, GridColor::fromRgb(h.borderColor), h.borderSides & borderLeft,
                       h.borderSides & borderTop, h.borderSides & borderRight, h.borderSides & borderBottom,
                       h.borderSides & borderInner, false);
    for (const CellColour &c : colours)
        grid.setCellBackColor(at, c.col, GridColor::fromRgb(c.colour));
    return true;
}

} // namespace

struct PageSpool::Rows
{
    explicit Rows(qsizetype memoryLimit)
        : spool(memoryLimit)
    {}
    Spool heading{1 << 30};         // the fixed rows: a few, kept in memory
    Spool spool;                    // the rows below them
    std::vector<qint64> bandStarts; // where each row band's first row begins in the spool
    std::vector<CellColour> cells;
    QByteArray record;

    // The rows [first, last], which begin the band, under a copy of the head's fixed rows.
    std::shared_ptr<const FlexGrid> read(const FlexGrid &head, int band, int first, int last) const
    {
        auto grid = std::make_shared<FlexGrid>(head);
        Spool::Reader reader(spool, bandStarts[size_t(band)]);
        std::vector<CellColour> colours;
        QByteArray line;
        for (int r = first; r <= last && readRow(reader, *grid, colours, line); ++r) {
        }
        return grid;
    }
};

PageSpool::PageSpool(QString title, PageSetup setup, QPageSize paper, qreal dpi, PageSections sections,
                     qsizetype memoryLimit)
    : m_title(std::move(title))
    , m_setup(setup)
    , m_paper(std::move(paper))
    , m_dpi(dpi)
    , m_sections(std::move(sections))
    , m_rows(std::make_shared<Rows>(memoryLimit))
{}

PageSpool::~PageSpool() = default;

QString PageSpool::problem() const
{
    return m_rows->spool.problem();
}

void PageSpool::start(const FlexGrid &grid)
{
    m_head = std::make_shared<FlexGrid>(grid.withoutRows());
    Spool::Reader reader(m_rows->heading);
    std::vector<CellColour> colours;
    QByteArray line;
    while (readRow(reader, *m_head, colours, line)) {
    }
    std::shared_ptr<const Rows> rows = m_rows;
    std::shared_ptr<const FlexGrid> head = m_head;
    m_pages = std::make_shared<Paginator>(
        head, m_title, m_setup, m_paper, m_dpi, m_sections,
        [rows, head](int band, int first, int last) { return rows->read(*head, band, first, last); });
}

bool PageSpool::takeRow(const FlexGrid &grid, int row)
{
    if (row < grid.fixedRows()) // the heading rows, which every page draws
        return writeRow(grid, row, m_rows->heading, m_rows->cells, m_rows->record);
    if (!m_pages)
        start(grid);
    if (m_pages->error())
        return true; // no pages: the rows are not kept
    if (m_pages->addRow(grid.rowHeight(row)) || m_rows->bandStarts.empty())
        m_rows->bandStarts.push_back(m_rows->spool.size());
    return writeRow(grid, row, m_rows->spool, m_rows->cells, m_rows->record);
}

std::shared_ptr<const Paginator> PageSpool::pages(const FlexGrid &grid)
{
    if (!m_pages)
        start(grid);
    if (m_pages->error())
        return m_pages;
    m_pages->finishRows();
    // A total row marks its caption's column to repeat after the rows went by: the bands again.
    bool repeatsChanged = false;
    for (int c = 0; c < grid.cols() && c < m_head->cols(); ++c)
        if (grid.colRepeat(c) != m_head->colRepeat(c)) {
            m_head->setColRepeat(c, grid.colRepeat(c));
            repeatsChanged = true;
        }
    if (repeatsChanged)
        m_pages->layOutColumnsAgain();
    return m_pages;
}

} // namespace tallow
