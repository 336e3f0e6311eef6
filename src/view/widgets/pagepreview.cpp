/*
 * Shows the pages of a shared Paginator stacked top to bottom on a grey background, scrolled by
 * the vertical scroll bar. Page i starts at gap + i * pageStride() in scroll coordinates, so the
 * scroll value and the current page convert into each other. Zoom is either set directly or
 * derived from the fit mode whenever the pages or the viewport size change. scale() turns the
 * paginator's layout units into screen pixels for painting. currentPageChanged is emitted through
 * m_lastPage, which both setCurrentPage and scrollContentsBy update.
 */
#include "view/widgets/pagepreview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace tallow {

PagePreview::PagePreview(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    viewport()->setPalette(pal);
    viewport()->setBackgroundRole(QPalette::Window);
}

void PagePreview::setPages(std::shared_ptr<const Paginator> pages)
{
    // The page is read before the swap and clamped to the new page count, so a shorter document
    // lands on its last page.
    const int keep = currentPage();
    m_pages = std::move(pages);
    applyFit();
    updateScrollBars();
    setCurrentPage(std::min(keep, std::max(0, pageCount() - 1)));
    viewport()->update();
}

qreal PagePreview::scale() const
{
    if (!m_pages)
        return 1.0;
    // With zoom 1, a 96-dpi screen and pages laid out at 600 units per inch, s is 0.16.
    return m_zoom * logicalDpiX() / m_pages->dpi();
}

QSize PagePreview::pagePixels() const
{
    // Never an empty size, so step sizes derived from it stay positive.
    if (!m_pages)
        return QSize(1, 1);
    const qreal s = scale();
    return QSize(std::max(1, qRound(m_pages->pageSize().width() * s)),
                 std::max(1, qRound(m_pages->pageSize().height() * s)));
}

int PagePreview::currentPage() const
{
    if (pageCount() == 0)
        return 0;
    // The page at the top of the view; at the end of the document, the last one.
    const QScrollBar *bar = verticalScrollBar();
    // The last page may be shorter than the view, so its top can never reach the top of the view.
    // At the scroll maximum it counts as current. value > 0 keeps a document that fits entirely on
    // page 0.
    if (bar->value() > 0 && bar->value() == bar->maximum())
        return pageCount() - 1;
    // With value = 3 * pageStride(), as setCurrentPage leaves it, this gives 3 as long as gap is
    // less than a stride.
    return std::clamp((bar->value() + gap) / pageStride(), 0, pageCount() - 1);
}

void PagePreview::setCurrentPage(int page)
{
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 0, pageCount() - 1);
    verticalScrollBar()->setValue(page * pageStride());
    // setValue above usually reaches scrollContentsBy first, which has already reported the page;
    // this check keeps the signal from firing twice.
    if (page != m_lastPage) {
        m_lastPage = page;
        Q_EMIT currentPageChanged(page);
    }
}

void PagePreview::setZoom(qreal zoom)
{
    // Any explicit zoom leaves fit mode, even when the value turns out unchanged.
    m_fit = Fit::None;
    zoom = std::clamp(zoom, 0.1, 5.0);
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    // The page is taken before the stride changes and restored after, so the same page stays at
    // the top.
    const int page = currentPage();
    m_zoom = zoom;
    updateScrollBars();
    setCurrentPage(page);
    viewport()->update();
    Q_EMIT zoomChanged(m_zoom);
}

void PagePreview::setFit(Fit fit)
{
    const int page = currentPage();
    m_fit = fit;
    applyFit();
    updateScrollBars();
    setCurrentPage(page);
    viewport()->update();
}

void PagePreview::applyFit()
{
    if (!m_pages || m_fit == Fit::None)
        return;
    const qreal unit = qreal(logicalDpiX()) / m_pages->dpi(); // pixels per layout unit at 100%
    const QSize page = m_pages->pageSize();
    // A page 768 pixels wide at 100%, in a viewport with 384 pixels inside the gaps, gives a zoom
    // of 0.5.
    const qreal byWidth = (viewport()->width() - 2 * gap) / (page.width() * unit);
    const qreal byHeight = (viewport()->height() - 2 * gap) / (page.height() * unit);
    // Page fit takes the smaller ratio so the whole page shows. The floor matches setZoom's lower
    // limit.
    const qreal zoom = std::max(0.1, m_fit == Fit::Width ? byWidth : std::min(byWidth, byHeight));
    if (!qFuzzyCompare(zoom, m_zoom)) {
        m_zoom = zoom;
        Q_EMIT zoomChanged(m_zoom);
    }
}

void PagePreview::updateScrollBars()
{
    const QSize page = pagePixels();
    // The content is every page stride plus a closing gap, counted in 64 bits so many pages cannot
    // overflow before the cap below.
    const qint64 content = qint64(pageCount()) * pageStride() + gap;
    const int room = viewport()->height();
    verticalScrollBar()->setRange(0, int(std::min<qint64>(INT_MAX / 2, std::max<qint64>(0, content - room))));
    verticalScrollBar()->setPageStep(room);
    verticalScrollBar()->setSingleStep(std::max(1, page.height() / 20));
    // The horizontal room is one page plus a gap on each side.
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * gap - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
}

void PagePreview::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int page = currentPage();
    applyFit();
    updateScrollBars();
    // Only under a fit mode does the zoom follow the size, so only then does the page need
    // restoring.
    if (m_fit != Fit::None)
        setCurrentPage(page);
}

void PagePreview::scrollContentsBy(int, int)
{
    // The whole viewport is repainted rather than scrolled, and a change of the top page is
    // reported.
    viewport()->update();
    const int page = currentPage();
    if (page != m_lastPage) {
        m_lastPage = page;
        Q_EMIT currentPageChanged(page);
    }
}

void PagePreview::paintEvent(QPaintEvent *)
{
    if (!m_pages || pageCount() == 0)
        return;
    QPainter p(viewport());
    const QSize page = pagePixels();
    const int stride = pageStride();
    const int top = verticalScrollBar()->value();
    // The page is centred but kept at least a gap from the left edge, then shifted by the
    // horizontal scroll.
    const int x = std::max(gap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
    const qreal s = scale();
    // Drawing starts at the first page that can reach the view and stops once a page starts below
    // the bottom.
    for (int i = std::max(0, (top - gap) / stride); i < pageCount(); ++i) {
        const int y = gap + i * stride - top;
        if (y > viewport()->height())
            break;
        const QRect paper(x, y, page.width(), page.height());
        p.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
        p.fillRect(paper, Qt::white);
        // save and restore keep each page's clip and transform from reaching the next page;
        // drawPage paints in layout units scaled by s.
        p.save();
        p.setClipRect(paper);
        p.translate(paper.topLeft());
        p.scale(s, s);
        m_pages->drawPage(p, i);
        p.restore();
    }
}

void PagePreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        // PageDown and PageUp move by whole pages rather than by a viewport height.
        setCurrentPage(currentPage() + 1);
        return;
    case Qt::Key_PageUp:
        setCurrentPage(currentPage() - 1);
        return;
    case Qt::Key_Home:
        setCurrentPage(0);
        return;
    case Qt::Key_End:
        setCurrentPage(pageCount() - 1);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void PagePreview::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Each notch zooms by 1.25 or 0.8, and since 1.25 × 0.8 = 1, zooming in and back out
        // returns to the same zoom unless the clamp intervened.
        setZoom(m_zoom * (event->angleDelta().y() > 0 ? 1.25 : 0.8));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

} // namespace tallow
