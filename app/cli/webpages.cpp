/*
 * Builds the report web server's HTML pages as UTF-8 byte arrays: login, the report list, a
 * report's criteria form, the result heading and the result table. It also holds the page script,
 * chart script and style sheet texts. Each page opens with pageStart and closes with pageEnd, and
 * the logged-in pages start with a logout form carrying the csrf value. Interface texts go through
 * ui(), report strings through reportText, and text placed into markup goes through htmlEscape.
 * HtmlTableWriter takes the grid one row at a time through takeRow and closes the table in finish,
 * keeping only the state needed to open the table once.
 */
#include "webpages.h"

#include "criteria/conditionrows.h"

#include "reports/reportregistry.h"

#include <QCoreApplication>
#include <QMap>
#include <QUrl>

namespace tallow::cli {

// Translates an interface text in the "WebPages" context and escapes it, so a translation is shown
// as text, never as markup.
QByteArray ui(const char *text)
{
    return htmlEscape(QCoreApplication::translate("WebPages", text));
}

// Translates a report string in the "Report" context. Nothing is escaped here; the callers escape
// the result.
QString reportText(const QString &text)
{
    return QCoreApplication::translate("Report", text.toUtf8().constData());
}

// Replaces the five characters & < > " ' with entities and copies every other character as it is.
// For example, a<b & "c" becomes a&lt;b &amp; &quot;c&quot;.
QByteArray htmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out.toUtf8();
}

QByteArray pageStart(const QString &title)
{
    // The page's language as the server speaks it: "zh-CN" reads "en" in the English texts.
    return "<!DOCTYPE html>\n<html lang=\"" + ui(QT_TRANSLATE_NOOP("WebPages", "zh-CN")) +
           "\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" +
           htmlEscape(title) + "</title><link rel=\"stylesheet\" href=\"/static/tallow.css\"></head><body>\n";
}

QByteArray pageEnd()
{
    return "</body></html>\n";
}

namespace {

QByteArray logoutForm(const QString &user, const QByteArray &csrf)
{
    return "<form class=\"who\" method=\"post\" action=\"/logout\"><span>" + htmlEscape(user) +
           "</span><input type=\"hidden\" name=\"csrf\" value=\"" + csrf + "\"><button type=\"submit\">" +
           ui(QT_TRANSLATE_NOOP("WebPages", "退出")) + "</button></form>\n";
}

} // namespace

// The message paragraph appears only when the message is non-empty. The form posts user, password
// and csrf to /login.
QByteArray loginPage(const QByteArray &csrf, const QString &message)
{
    QByteArray page = pageStart(QCoreApplication::translate("WebPages", "登录 - 塔洛报表"));
    page += "<main class=\"login\"><h1>" + ui(QT_TRANSLATE_NOOP("WebPages", "塔洛报表")) + "</h1>";
    if (!message.isEmpty())
        page += "<p class=\"error\">" + htmlEscape(message) + "</p>";
    page += "<form method=\"post\" action=\"/login\"><label>" + ui(QT_TRANSLATE_NOOP("WebPages", "用户")) +
            " <input name=\"user\" autocomplete=\"username\" required autofocus></label><label>" +
            ui(QT_TRANSLATE_NOOP("WebPages", "口令")) +
            " <input name=\"password\" type=\"password\" autocomplete=\"current-password\" "
            "required></label><input type=\"hidden\" name=\"csrf\" value=\"" +
            csrf + "\"><button type=\"submit\">" + ui(QT_TRANSLATE_NOOP("WebPages", "登录")) +
            "</button></form></main>\n";
    return page + pageEnd();
}

QByteArray reportListPage(const QString &user, const QByteArray &csrf)
{
    QByteArray page = pageStart(QCoreApplication::translate("WebPages", "报表 - 塔洛报表"));
    page += logoutForm(user, csrf) + "<main><h1>" + ui(QT_TRANSLATE_NOOP("WebPages", "报表")) + "</h1>\n";
    // Reports with an empty menu caption are left out. QMap orders the groups by ascending
    // menuGroup, and each group keeps registry order and becomes its own list.
    QMap<int, QList<const ReportDescriptor *>> groups;
    for (const ReportDescriptor &d : reportRegistry())
        if (!d.menuCaption.isEmpty())
            groups[d.menuGroup] << &d;
    for (const auto &group : std::as_const(groups)) {
        page += "<ul class=\"reports\">";
        for (const ReportDescriptor *d : group)
            page += "<li><a href=\"/report/" + htmlEscape(d->name) + "\">" +
                    htmlEscape(reportText(d->menuCaption)) + "</a></li>";
        page += "</ul>\n";
    }
    return page + "</main>" + pageEnd();
}

namespace {

// The condition grid as rows of choices: and/or (from the second row), the field, the comparison and
// the value, each sent as the runner's grid cell (name(row,column)); a row without a field counts not.
QByteArray conditionGrid(const ControlDecl &grid, const QList<std::pair<QString, QString>> &fields)
{
    // With no condition fields there is nothing to choose, so no grid is drawn at all.
    if (fields.isEmpty())
        return QByteArray();
    QStringList comparisons;
    // Merges the comparison names of the types "2", "1" and "3", in that order, keeping only the
    // first copy of any name.
    for (const char *type : {"2", "1", "3"})
        for (const QString &name : ConditionOperators::names(QString::fromLatin1(type)))
            if (!comparisons.contains(name))
                comparisons << name;
    const auto rowLabel = [](int row, const char *text) {
        return htmlEscape(QCoreApplication::translate("WebPages", text).arg(row));
    };
    // Each field is named as the grid cell it fills, for example "X(2,5)" for grid X, row 2,
    // column 5. The page fills column 1 with and/or, 2 with the field, 5 with the comparison and 7
    // with the value.
    const auto cell = [&](int row, int column) {
        return htmlEscape(QStringLiteral("%1(%2,%3)").arg(grid.name).arg(row).arg(column));
    };
    const auto select = [](const QByteArray &name, const QByteArray &label, const QStringList &options) {
        // Each list starts with an empty option, so a row left alone sends empty values.
        QByteArray out = "<select name=\"" + name + "\" aria-label=\"" + label + "\"><option></option>";
        for (const QString &option : options)
            out += "<option>" + htmlEscape(option) + "</option>";
        return out + "</select>";
    };
    QStringList captions;
    for (const auto &[caption, type] : fields)
        captions << caption;
    // The legend is the grid caption up to its first full-width comma.
    QByteArray out =
        "<fieldset class=\"conditions\"><legend>" + htmlEscape(grid.caption.section(u'，', 0, 0)) +
        "</legend><table><thead><tr><th>" + ui(QT_TRANSLATE_NOOP("WebPages", "与/或")) + "</th><th>" +
        ui(QT_TRANSLATE_NOOP("WebPages", "字段")) + "</th><th>" + ui(QT_TRANSLATE_NOOP("WebPages", "比较")) +
        "</th><th>" + ui(QT_TRANSLATE_NOOP("WebPages", "值")) + "</th></tr></thead><tbody>";
    const int rows = std::min(grid.rows, 5); // five on the page; the runner takes all ten
    for (int row = 1; row <= rows; ++row) {
        out +=
            "<tr><td>" +
            (row == 1 ? QByteArray()
                      : select(cell(row, 1), rowLabel(row, QT_TRANSLATE_NOOP("WebPages", "第 %1 行 与/或")),
                               {ConditionOperators::andText, ConditionOperators::orText})) +
            "</td><td>" +
            select(cell(row, 2), rowLabel(row, QT_TRANSLATE_NOOP("WebPages", "第 %1 行 字段")), captions) +
            "</td><td>" +
            select(cell(row, 5), rowLabel(row, QT_TRANSLATE_NOOP("WebPages", "第 %1 行 比较")), comparisons) +
            "</td><td><input name=\"" + cell(row, 7) + "\" aria-label=\"" +
            rowLabel(row, QT_TRANSLATE_NOOP("WebPages", "第 %1 行 值")) + "\"></td></tr>";
    }
    return out + "</tbody></table></fieldset>\n";
}

} // namespace

// Builds a GET form that sends the controls to /report/NAME/run. Controls appear in the given
// order, and each shows its default value.
QByteArray criteriaPage(const QString &report, const QString &title, const QList<ControlDecl> &controls,
                        const CriteriaChoices &choices, const Criteria &defaults, const QString &user,
                        const QByteArray &csrf)
{
    QByteArray page = pageStart(reportText(title) + QCoreApplication::translate("WebPages", " - 塔洛报表"));
    page += logoutForm(user, csrf) + "<main><p><a href=\"/\">" + ui(QT_TRANSLATE_NOOP("WebPages", "报表")) +
            "</a></p><h1>" + htmlEscape(reportText(title)) +
            "</h1>\n<form class=\"criteria\" method=\"get\" action=\"/report/" + htmlEscape(report) +
            "/run\">\n";
    // Consecutive Option controls share one fieldset, which is closed when a different control
    // follows and again after the loop.
    bool optionsOpen = false;
    int lists = 0;
    for (const ControlDecl &c : controls) {
        const QByteArray name = htmlEscape(c.name);
        const QByteArray caption = htmlEscape(c.caption.isEmpty() ? c.name : reportText(c.caption));
        const QString value = defaults.value(c.name);
        if (c.type != ControlType::Option && optionsOpen) {
            page += "</fieldset>\n";
            optionsOpen = false;
        }
        switch (c.type) {
        case ControlType::Date:
            page += "<label>" + caption + " <input type=\"date\" name=\"" + name + "\" value=\"" +
                    htmlEscape(value) + "\"></label>\n";
            break;
        case ControlType::Check:
            // The hidden 0 goes first: a ticked box sends 1 after it, and the last value counts.
            page += "<label class=\"tick\"><input type=\"hidden\" name=\"" + name +
                    "\" value=\"0\"><input type=\"checkbox\" name=\"" + name + "\" value=\"1\"" +
                    (value == QLatin1String("1") ? " checked" : "") + "> " + caption + "</label>\n";
            break;
        case ControlType::Option:
            if (!optionsOpen) {
                page += "<fieldset class=\"options\">";
                optionsOpen = true;
            }
            // Every radio shares the name "opt" and carries its control's name as the value, so
            // the group sends just the chosen control. A radio starts checked when its default is
            // "1" or its byDefault is 选中.
            page += "<label class=\"tick\"><input type=\"radio\" name=\"opt\" value=\"" + name + "\"" +
                    (value == QLatin1String("1") || c.byDefault == QStringLiteral("选中") ? " checked" : "") +
                    "> " + caption + "</label>";
            break;
        case ControlType::Choice: {
            page += "<label>" + caption + " <select name=\"" + name + "\">";
            for (const CodedItem &item : c.choices)
                page += "<option" + QByteArray(item.caption == value ? " selected" : "") + ">" +
                        htmlEscape(item.caption) + "</option>";
            page += "</select></label>\n";
            break;
        }
        case ControlType::GridCell:
            page += conditionGrid(c, choices.conditionFields);
            break;
        case ControlType::Code:
        case ControlType::Text:
        case ControlType::Integer: {
            // A code box searches the picker's list (items, warehouses, customers, suppliers) as one types.
            const QByteArray kind = pickKind(c.caption);
            // The counter goes up for every text box, so datalist ids stay unique (pick1, pick2,
            // …) even when some boxes have no list.
            const QByteArray list = "pick" + QByteArray::number(++lists);
            page +=
                "<label>" + caption + " <input name=\"" + name + "\" value=\"" + htmlEscape(value) +
                "\" maxlength=\"" + QByteArray::number(maxCodeLength) + "\"" +
                (kind.isEmpty() ? QByteArray()
                                : " autocomplete=\"off\" data-pick=\"" + kind + "\" list=\"" + list + "\"") +
                "></label>" + (kind.isEmpty() ? QByteArray() : "<datalist id=\"" + list + "\"></datalist>") +
                "\n";
            break;
        }
        }
    }
    if (optionsOpen)
        page += "</fieldset>\n";
    // The first choice sends an empty scheme, meaning none. The list is shown only when there are
    // schemes.
    if (!choices.schemes.isEmpty()) {
        page += "<label>" + ui(QT_TRANSLATE_NOOP("WebPages", "查询方案")) +
                " <select name=\"scheme\"><option value=\"\">" +
                ui(QT_TRANSLATE_NOOP("WebPages", "（不用方案）")) + "</option>";
        for (const QString &scheme : choices.schemes)
            page += "<option>" + htmlEscape(scheme) + "</option>";
        page += "</select></label>\n";
    }
    // The picker script is included on every criteria page. It does nothing when no box has
    // data-pick.
    page += "<button type=\"submit\">" + ui(QT_TRANSLATE_NOOP("WebPages", "查询")) +
            "</button></form></main>\n"
            "<script src=\"/static/tallow-pick.js\"></script>\n";
    return page + pageEnd();
}

// Links back to the list and to the report's criteria, and offers the same query as xlsx, pdf, csv
// and jsonl. The query is escaped inside the attribute, so "a=1&b=2" is written as "a=1&amp;b=2"
// and read back as the original by the browser.
QByteArray resultHeading(const QString &report, const QString &title, const QString &criteriaLine,
                         const QString &query)
{
    QByteArray out = "<header><p><a href=\"/\">" + ui(QT_TRANSLATE_NOOP("WebPages", "报表")) +
                     "</a> · <a href=\"/report/" + htmlEscape(report) + "\">" +
                     ui(QT_TRANSLATE_NOOP("WebPages", "条件")) + "</a></p><h1>" +
                     htmlEscape(reportText(title)) + "</h1>";
    if (!criteriaLine.isEmpty())
        out += "<p class=\"criteria\">" + htmlEscape(criteriaLine) + "</p>";
    out += "<p class=\"downloads\">" + ui(QT_TRANSLATE_NOOP("WebPages", "下载："));
    for (const char *format : {"xlsx", "pdf", "csv", "jsonl"})
        out += "<a href=\"/report/" + htmlEscape(report) + "/run?" + htmlEscape(query) +
               "&amp;format=" + format + "\">" + format + "</a> ";
    return out + "</p></header>\n";
}

// Picks the picker list from the start of the caption, such as 仓库 for "stock". A caption matching
// none of the prefixes gets an empty kind and a plain box.
QByteArray pickKind(const QString &caption)
{
    if (caption.startsWith(QStringLiteral("物料")) || caption.startsWith(QStringLiteral("存货")))
        return "item";
    if (caption.startsWith(QStringLiteral("仓库")))
        return "stock";
    if (caption.startsWith(QStringLiteral("客户")))
        return "customer";
    if (caption.startsWith(QStringLiteral("供应商")))
        return "supplier";
    return QByteArray();
}

QByteArray pickScript()
{
    // Waits until 200 ms pass without typing, then asks /pick for the kind and the text. The box's
    // datalist is refilled with each code as the value and "code name" as the label, and a failed
    // response gives an empty list.
    return R"(// A code box's list: what the picker would offer for the text typed so far (code or name).
document.querySelectorAll('input[data-pick]').forEach(input => {
  let timer = 0;
  input.addEventListener('input', () => {
    clearTimeout(timer);
    timer = setTimeout(() => {
      const url = '/pick?kind=' + input.dataset.pick + '&q=' + encodeURIComponent(input.value);
      fetch(url, {credentials: 'same-origin'}).then(r => r.ok ? r.json() : []).then(found => {
        const list = document.getElementById(input.getAttribute('list'));
        list.replaceChildren(...found.map(f => {
          const option = document.createElement('option');
          option.value = f.code;
          option.label = f.code + ' ' + f.name;
          return option;
        }));
      });
    }, 200);
  });
});
)";
}

QByteArray chartSection(const QString &dataUrl)
{
    // The chart script reads data-src to fetch the chart data. The chart library is loaded before
    // tallow-chart.js, which calls it.
    return "<section class=\"charts\" data-src=\"" + htmlEscape(dataUrl) +
           "\"></section>\n<script src=\"/static/chart.js\"></script>"
           "<script src=\"/static/tallow-chart.js\"></script>\n";
}

QByteArray chartScript()
{
    // Each chart gets its own box and canvas. Horizontal charts put the categories on the y axis
    // through indexAxis.
    return R"(// Draws the charts of a result from its chart data: bars (stacked, or across the page) and pies.
document.querySelectorAll('section.charts').forEach(section => {
  fetch(section.dataset.src, {credentials: 'same-origin'}).then(r => r.json()).then(data => {
    data.charts.forEach(chart => {
      const box = document.createElement('div');
      box.className = 'chart';
      const canvas = document.createElement('canvas');
      box.appendChild(canvas);
      section.appendChild(box);
      const bars = chart.type === 'bar';
      new Chart(canvas, {
        type: chart.type,
        data: {labels: chart.labels, datasets: chart.datasets},
        options: {
          animation: false,
          maintainAspectRatio: false,
          indexAxis: chart.horizontal ? 'y' : 'x',
          plugins: {title: {display: true, text: chart.title}, legend: {position: 'bottom'}},
          // every category named on its axis (a name per bar, never every other one)
          scales: bars ? {x: {stacked: chart.stacked, ticks: {autoSkip: chart.horizontal}},
                          y: {stacked: chart.stacked, ticks: {autoSkip: !chart.horizontal}}} : {}
        }
      });
    });
  });
});
)";
}

QByteArray styleSheet()
{
    // The classes n, k, subtotal and total match those written by HtmlTableWriter. The second
    // header row's sticky top is fixed at 1.6em below the first.
    return R"(body{font-family:"WenQuanYi Micro Hei","Noto Sans CJK SC",sans-serif;margin:0;padding:0 12px;color:#111;background:#fff}
h1{font-size:1.4em;text-align:center;margin:.6em 0}
main.login{max-width:22em;margin:3em auto}
form label{display:block;margin:.5em 0}
form.criteria{max-width:40em}
form.criteria label.tick{display:inline-block;margin-right:1em}
input,select,button{font:inherit;padding:.3em;max-width:100%;box-sizing:border-box}
.who{text-align:right;margin:.5em 0}.who span{margin-right:.5em}
.error{color:#b00020}
.criteria{color:#333}
.scroll{overflow:auto;max-height:80vh;border:1px solid #ccc}
table{border-collapse:separate;border-spacing:0;font-size:.9em}
th,td{border-right:1px solid #ddd;border-bottom:1px solid #ddd;padding:.2em .5em;white-space:nowrap}
thead th{position:sticky;background:#e8e4dc;z-index:2}
thead tr:nth-child(1) th{top:0}thead tr:nth-child(2) th{top:1.6em}
td.n{text-align:right}
tr.subtotal td{background:#fff8d0}tr.total td{background:#ffe8b0;font-weight:bold}
td.k,th.k{position:sticky;left:0;background:#fafafa;z-index:1}
thead th.k{z-index:3;background:#e8e4dc}
ul.reports{list-style:none;padding:0;margin:0 0 1em}ul.reports li{padding:.4em 0;border-bottom:1px solid #eee}
section.charts .chart{position:relative;height:420px;margin:1em 0}
fieldset.conditions{margin:.5em 0;padding:.3em}fieldset.conditions table{width:100%}
fieldset.conditions td{padding:.1em;white-space:normal}fieldset.conditions td:last-child input{width:100%}
@media (max-width:600px){body{padding:0 6px}table{font-size:.8em}}
)";
}

// Returns the first visible column with colRepeat set, else the first visible column, else -1 when
// every column is hidden.
int heldColumn(const FlexGrid &grid)
{
    for (int c = 0; c < grid.cols(); ++c)
        if (!grid.colHidden(c) && grid.colRepeat(c))
            return c;
    for (int c = 0; c < grid.cols(); ++c)
        if (!grid.colHidden(c))
            return c;
    return -1;
}

// Succeeds only when the device took every byte.
bool HtmlTableWriter::write(const QByteArray &bytes)
{
    return m_device.write(bytes) == bytes.size();
}

// Rows below fixedRows are headings written as th cells in thead. The first data row closes thead
// and opens tbody, and if no heading came first the table opens straight into tbody. Both flags
// become true at that point, so the wrapper is written only once.
bool HtmlTableWriter::takeRow(const FlexGrid &grid, int row)
{
    const bool heading = row < grid.fixedRows();
    QByteArray out;
    if (heading && !m_headStarted) {
        out += "<div class=\"scroll\"><table><thead>";
        m_headStarted = true;
    }
    if (!heading && !m_bodyStarted) {
        if (!m_headStarted)
            out += "<div class=\"scroll\"><table>";
        out += m_headStarted ? "</thead><tbody>\n" : "<tbody>\n";
        m_headStarted = m_bodyStarted = true;
    }
    // Tests are made in order: subtotal, then percent (classed both total and percent), then
    // summary.
    const char *kind = heading                   ? ""
                       : grid.isSubtotalRow(row) ? " class=\"subtotal\""
                       : grid.isPercentRow(row)  ? " class=\"total percent\""
                       : grid.isSummaryRow(row)  ? " class=\"total\""
                                                 : "";
    out += "<tr";
    out += kind;
    out += '>';
    // The key column is found from the first row and then kept. Only a result of -1 makes the
    // search run again on the next row.
    if (m_keyColumn < 0)
        m_keyColumn = heldColumn(grid);
    for (int c = 0; c < grid.cols(); ++c) {
        if (grid.colHidden(c))
            continue;
        const QByteArray text = htmlEscape(grid.shownText(row, c));
        QByteArray classes = c == m_keyColumn ? "k" : "";
        // Only data cells of number columns are right-aligned with n. Heading cells never are.
        if (!heading && grid.colKind(c) == ColumnKind::Number)
            classes += classes.isEmpty() ? "n" : " n";
        const QByteArray open = classes.isEmpty() ? QByteArray() : " class=\"" + classes + "\"";
        QByteArray shown = text;
        // Links a non-empty key cell of a detail row. For example, with link prefix X, row 12 and
        // key "A 1", the href is X12&key=A%201, escaped to X12&amp;key=A%201.
        if (c == m_keyColumn && !heading && !m_detailLink.isEmpty() && !grid.isSummaryRow(row) &&
            !grid.text(row, c).isEmpty())
            shown = "<a href=\"" +
                    htmlEscape(QString::fromUtf8(m_detailLink + QByteArray::number(row) +
                                                 "&key=" + QUrl::toPercentEncoding(grid.text(row, c)))) +
                    "\">" + text + "</a>";
        out += (heading ? "<th" : "<td") + open + ">" + shown + (heading ? "</th>" : "</td>");
    }
    out += "</tr>\n";
    if (!heading)
        ++m_dataRows;
    return write(out);
}

// Closes the table even when no rows came. With no rows at all it writes an empty table with a
// bare tbody.
bool HtmlTableWriter::finish(const FlexGrid &)
{
    QByteArray out;
    if (!m_headStarted)
        out += "<div class=\"scroll\"><table>";
    if (!m_bodyStarted)
        out += m_headStarted ? "</thead><tbody>" : "<tbody>";
    out += "</tbody></table></div>\n";
    return write(out);
}

} // namespace tallow::cli
