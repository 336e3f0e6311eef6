// Pages laid out as a report's rows arrive, for a PDF or a print queue of any
// length: each row goes to a temporary file as the grid hands it on
// (FlexGrid::setRowSink), the layout keeps only where each page's rows start,
// and a page reads its rows back when it is drawn. "共 n 页" needs the last row
// before the first page is drawn; this way the rows wait on disk, not in memory.
#pragma once

#include <tallowreport/global.h>

#include "print/gui/paginator.h"
#include "session/spool.h"

namespace tallow {

class TALLOW_PRINT_EXPORT PageSpool : public GridRowSink
{
public:
    // The rows wait in memory up to memoryLimit bytes, then in the file.
    PageSpool(QString title, PageSetup setup, QPageSize paper = defaultPaper(), qreal dpi = 600,
              PageSections sections = {}, qsizetype memoryLimit = 8 << 20);
    ~PageSpool() override;

    bool takeRow(const FlexGrid &grid, int row) override;
    // Why the rows could not be kept (the temporary file failed); empty while they could.
    QString problem() const;
    // The pages of the grid, once it has handed on its last row (FlexGrid::finishRows). They read
    // their rows from this spool's file, which lasts as long as they do.
    std::shared_ptr<const Paginator> pages(const FlexGrid &grid);

private:
    struct Rows;
    void start(const FlexGrid &grid);

    QString m_title;
    PageSetup m_setup;
    QPageSize m_paper;
    qreal m_dpi;
    PageSections m_sections;
    std::shared_ptr<Rows> m_rows;       // the rows, and where each page's begin
    std::shared_ptr<FlexGrid> m_head;   // the column set-up and the heading rows the pages draw
    std::shared_ptr<Paginator> m_pages; // made at the first row below the fixed ones
};

} // namespace tallow
