// PagePreview shows laid-out pages one below the other on a grey desk, at a
// zoom that fits the width, the whole page or a percentage. Only the pages in
// view are drawn, when they come into view, so a document of 25,000 pages
// opens at once and scrolls as easily as one of three.
#pragma once

#include <tallowreport/global.h>

#include "print/gui/paginator.h"

#include <QAbstractScrollArea>

#include <memory>

namespace tallow {

class TALLOW_WIDGETS_EXPORT PagePreview : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Fit
    {
        Width,
        Page,
        None // the zoom factor as set
    };

    explicit PagePreview(QWidget *parent = nullptr);

    void setPages(std::shared_ptr<const Paginator> pages);
    const Paginator *pages() const { return m_pages.get(); }
    int pageCount() const { return m_pages ? m_pages->pageCount() : 0; }

    // The page at the top of the view, from 0.
    int currentPage() const;
    void setCurrentPage(int page);

    // 1.0 shows the paper at its real size on the screen.
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);
    void setFit(Fit fit);
    Fit fit() const { return m_fit; }

Q_SIGNALS:
    void currentPageChanged(int page);
    void zoomChanged(qreal zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Screen pixels per painter unit of the layout.
    qreal scale() const;
    QSize pagePixels() const;
    int pageStride() const { return pagePixels().height() + gap; }
    void applyFit();
    void updateScrollBars();

    static constexpr int gap = 16;
    std::shared_ptr<const Paginator> m_pages;
    qreal m_zoom = 1.0;
    Fit m_fit = Fit::Width;
    int m_lastPage = -1;
};

} // namespace tallow
