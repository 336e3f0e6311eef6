// The report server's pages: the login form, the list of reports as the host's menu groups them, a
// report's criteria form built from its control declarations, and its result as a table written row
// by row as the report makes them. Every text goes through htmlEscape; the pages load nothing but
// the server's own style sheet.
#pragma once

#include "criteria/controldecl.h"
#include "criteria/criteria.h"
#include "view/gridoutput.h"

#include <QByteArray>
#include <QString>

namespace tallow::cli {

QByteArray htmlEscape(const QString &text);
// A text of the pages in the server's language (tallow-report --language), HTML-escaped; the texts
// are marked QT_TRANSLATE_NOOP("WebPages", …) where they are written.
QByteArray ui(const char *text);
// A report's own text (its title, a control's caption) in the server's language.
QString reportText(const QString &text);

// The page up to its content, and its end.
QByteArray pageStart(const QString &title);
QByteArray pageEnd();

QByteArray loginPage(const QByteArray &csrf, const QString &message);
QByteArray reportListPage(const QString &user, const QByteArray &csrf);
// What a report's criteria form offers besides its controls: the saved query schemes it can start
// from (即时库存), by name, and the fields its condition grid offers, by caption and value type.
struct CriteriaChoices
{
    QStringList schemes;
    QList<std::pair<QString, QString>> conditionFields; // caption, type ("1" number, "2" text, "3" date)
};
QByteArray criteriaPage(const QString &report, const QString &title, const QList<ControlDecl> &controls,
                        const CriteriaChoices &choices, const Criteria &defaults, const QString &user,
                        const QByteArray &csrf);
// What stands above a result's table: the title, the criteria line and the downloads.
QByteArray resultHeading(const QString &report, const QString &title, const QString &criteriaLine,
                         const QString &query);

// Which of the picker's lists a code box searches, by its caption ("物料代码（从）": items); empty: none.
QByteArray pickKind(const QString &caption);
// The criteria form's script that fills a code box's list as one types (/static/tallow-pick.js).
QByteArray pickScript();

// Where a result's charts go: canvases the page's script fills from the chart data at dataUrl.
QByteArray chartSection(const QString &dataUrl);
// The page's script that draws them with Chart.js (served as /static/tallow-chart.js).
QByteArray chartScript();

// The style sheet the pages use: a phone's screen too, the table's headings and its first column
// held while it scrolls.
QByteArray styleSheet();

// The column that names a row (its code): the first shown column printed on every band, else the first
// shown one. It stays in view as the table scrolls and carries the row's link to its detail.
int heldColumn(const FlexGrid &grid);

// A result's rows into an HTML table as they come: the heading rows as the table's head, figures
// right-aligned, subtotal and total rows marked; hidden columns left out. With a link, each data row's
// held cell links to detailLink followed by its row number and "&key=" its code.
class HtmlTableWriter : public GridWriter
{
public:
    explicit HtmlTableWriter(QIODevice &device, QByteArray detailLink = QByteArray())
        : m_device(device)
        , m_detailLink(std::move(detailLink))
    {}
    bool takeRow(const FlexGrid &grid, int row) override;
    bool finish(const FlexGrid &grid) override;
    qint64 dataRows() const { return m_dataRows; }

private:
    bool write(const QByteArray &bytes);
    QIODevice &m_device;
    QByteArray m_detailLink;
    bool m_bodyStarted = false;
    bool m_headStarted = false;
    qint64 m_dataRows = 0;
    int m_keyColumn = -1;
};

} // namespace tallow::cli
