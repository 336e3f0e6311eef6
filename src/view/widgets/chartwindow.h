// 图表: the charts of a result window's grid (the aging, gross profit, stock
// levels), on tabs, with 导出图片 (PNG) and 打印 on the report's stored page
// set-up. The charts are drawn from the grid the window holds.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "service/reportcontext.h"

#include <QMainWindow>

class QTabWidget;

namespace tallow {

class TALLOW_WIDGETS_EXPORT ChartWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum class Kind
    {
        None,
        Aging,
        Margins,
        StockLevels
    };

    // groups: the parties' group labels by code, for the aging's chart by group (see
    // ChartData::agingByGroup).
    ChartWindow(ReportContext &context, Kind kind, const FlexGrid &grid, const QString &caption,
                qint16 printTypeId, const QString &criteriaLine = QString(),
                const QHash<QString, QString> &groups = {}, QWidget *parent = nullptr);

    QTabWidget *tabs = nullptr;
    // The chart on the current tab as a picture of its size on the screen, under the report's
    // title and the run's criteria line.
    QImage picture() const;
    // Writes the current chart as PNG; false (with a message) when it cannot.
    bool exportPng(const QString &path);
    void exportClicked();
    void printClicked();

private:
    ReportContext &m_context;
    qint16 m_printTypeId;
    QString m_caption, m_criteriaLine;
};

} // namespace tallow
