// Laid-out pages onto paged devices: a printer (the same pages the preview
// shows, scaled to the printer's resolution) or a PDF file that appears only
// when it was written whole.
#pragma once

#include <tallowreport/global.h>

#include "print/gui/paginator.h"
#include "session/dbresult.h"

#include <QPageLayout>

class QPagedPaintDevice;

namespace tallow {

// The paper and orientation of the layout, with no margins of the device's own
// (the layout draws its margins itself).
TALLOW_PRINT_EXPORT QPageLayout pageLayoutOf(const Paginator &layout);

// Paints pages [from, to] (from 0) on a device already set to pageLayoutOf(layout);
// an error when the device cannot be painted on.
TALLOW_PRINT_EXPORT DbStatus paintPages(const Paginator &layout, QPagedPaintDevice &device, int from, int to);

// Pages [from, to] (from 0; -1 for the last) into a PDF file, through a
// temporary file renamed over the name on success: a failure leaves any
// earlier file as it was and no half-written one.
TALLOW_PRINT_EXPORT DbStatus writePdf(const Paginator &layout, const QString &path, int from = 0,
                                      int to = -1);

// A print job for a queue of the CUPS scheduler.
struct TALLOW_PRINT_EXPORT QueueJob
{
    QString queue;
    QString title; // the job's name in the queue
    int copies = 1;
    int from = 0, to = -1; // pages, from 0; -1 for the last
};

// The pages on a print queue: laid out as the PDF file is, and handed to the
// queue by CUPS's lp, which spools them before it returns. An error in lp's own
// words when the queue does not exist or does not accept jobs.
TALLOW_PRINT_EXPORT DbStatus printOnQueue(const Paginator &layout, const QueueJob &job);

} // namespace tallow
