#include "gridoutput.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tallow {

namespace {

int displayWidth(const QString &text)
{
    int w = 0;
    for (QChar c : text)
        w += c.unicode() >= 0x1100 ? 2 : 1; // CJK and full-width forms take two columns
    return w;
}

QString pad(const QString &text, int width, bool right)
{
    const QString fill(std::max(0, width - displayWidth(text)), u' ');
    return right ? fill + text : text + fill;
}

bool writeAll(QIODevice &device, QByteArrayView bytes)
{
    return device.write(bytes.data(), bytes.size()) == bytes.size();
}

// What a writer writes, in memory.
QByteArray collected(const FlexGrid &grid, bool (*write)(const FlexGrid &, QIODevice &))
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    write(grid, buffer);
    return out;
}

} // namespace

bool writeGridText(const FlexGrid &grid, QIODevice &device)
{
    QList<int> cols;
    for (int c = 0; c < grid.cols(); ++c)
        if (!grid.colHidden(c))
            cols << c;
    QList<int> widths(cols.size(), 0);
    for (int r = 0; r < grid.rows(); ++r)
        for (int i = 0; i < cols.size(); ++i)
            widths[i] = std::max(widths[i], displayWidth(grid.shownText(r, cols[i])));
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int i = 0; i < cols.size(); ++i) {
            const bool right = r >= grid.fixedRows() && grid.colAlignment(cols[i]) == CellAlignment::Right;
            cells << pad(grid.shownText(r, cols[i]), widths[i], right);
        }
        QString line = cells.join(QStringLiteral("  "));
        while (line.endsWith(u' '))
            line.chop(1);
        if (!writeAll(device, (line + u'\n').toUtf8()))
            return false;
    }
    return true;
}

bool writeGridCsv(const FlexGrid &grid, QIODevice &device)
{
    const auto field = [](const QString &text) {
        if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
            return text;
        return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
    };
    if (!writeAll(device, "\xEF\xBB\xBF"))
        return false;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            if (!grid.colHidden(c))
                cells << field(grid.shownText(r, c));
        if (!writeAll(device, cells.join(u',').toUtf8() + "\r\n"))
            return false;
    }
    return true;
}

bool writeGridTsv(const FlexGrid &grid, QIODevice &device)
{
    for (int r = 0; r < grid.rows(); ++r)
        if (!writeAll(device, grid.rowLine(r)) || !writeAll(device, "\n"))
            return false;
    return true;
}

QString gridToText(const FlexGrid &grid)
{
    return QString::fromUtf8(collected(grid, writeGridText));
}

QByteArray gridToCsv(const FlexGrid &grid)
{
    return collected(grid, writeGridCsv);
}

QByteArray gridToTsv(const FlexGrid &grid)
{
    return collected(grid, writeGridTsv);
}

namespace {

// A JSON string as Qt's writer makes it: UTF-8, with quote, backslash and
// control characters escaped.
void appendJsonString(QByteArray &out, QStringView text)
{
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char ch : utf8) {
        const auto u = uchar(ch);
        if (u >= 0x20 && u != '"' && u != '\\') {
            out += ch;
            continue;
        }
        out += '\\';
        switch (u) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case '\b':
            out += 'b';
            break;
        case '\f':
            out += 'f';
            break;
        case '\n':
            out += 'n';
            break;
        case '\r':
            out += 'r';
            break;
        case '\t':
            out += 't';
            break;
        default:
            out += "u00";
            out += "0123456789abcdef"[u >> 4];
            out += "0123456789abcdef"[u & 0xF];
        }
    }
    out += '"';
}

// The members of the object in key order, as QJsonDocument's indented form
// lays them out; each value is written by its own function.
struct JsonMember
{
    const char *key;
    std::function<bool(QIODevice &)> write;
};

// An indented array of values at nesting level `level`, made row by row.
bool writeJsonArray(QIODevice &device, int level, qsizetype count,
                    const std::function<void(QByteArray &, qsizetype)> &element)
{
    const QByteArray inner(4 * (level + 1), ' ');
    QByteArray chunk = "[\n";
    for (qsizetype i = 0; i < count; ++i) {
        chunk += inner;
        element(chunk, i);
        chunk += i + 1 == count ? "\n" : ",\n";
        if (chunk.size() > 1 << 16) {
            if (!writeAll(device, chunk))
                return false;
            chunk.clear();
        }
    }
    chunk += QByteArray(4 * level, ' ') + ']';
    return writeAll(device, chunk);
}

} // namespace

bool writeGridJson(const FlexGrid &grid, QIODevice &device)
{
    QList<int> hidden;
    for (int c = 0; c < grid.cols(); ++c)
        if (grid.colHidden(c))
            hidden << c;
    QList<QPair<QString, QString>> colours; // by row number as text, the order of the object's keys
    for (int r = 0; r < grid.rows(); ++r)
        if (const GridColor back = grid.rowBackColor(r); back.isValid())
            colours.append({QString::number(r), back.name()});
    std::sort(colours.begin(), colours.end());
    auto cells = [&](bool shown) {
        return [&grid, shown](QIODevice &d) {
            return writeJsonArray(d, 1, grid.rows(), [&](QByteArray &out, qsizetype r) {
                const QByteArray inner(4 * 3, ' ');
                out += "[\n";
                for (int c = 0; c < grid.cols(); ++c) {
                    out += inner;
                    appendJsonString(out, shown ? grid.shownText(int(r), c) : grid.text(int(r), c));
                    out += c + 1 == grid.cols() ? "\n" : ",\n";
                }
                out += QByteArray(4 * 2, ' ') + ']';
            });
        };
    };
    auto number = [](qsizetype value) {
        return [value](QIODevice &d) { return writeAll(d, QByteArray::number(value)); };
    };
    const JsonMember members[] = {
        {"cols", number(grid.cols())},
        {"fixedRows", number(grid.fixedRows())},
        {"formats",
         [&](QIODevice &d) {
             return writeJsonArray(d, 1, grid.cols(), [&](QByteArray &out, qsizetype c) {
                 appendJsonString(out, grid.colFormat(int(c)));
             });
         }},
        {"hiddenCols",
         [&](QIODevice &d) {
             return writeJsonArray(d, 1, hidden.size(), [&](QByteArray &out, qsizetype i) {
                 out += QByteArray::number(hidden[i]);
             });
         }},
        {"rowBackColors",
         [&](QIODevice &d) {
             QByteArray out = "{\n";
             for (qsizetype i = 0; i < colours.size(); ++i) {
                 out += QByteArray(8, ' ');
                 appendJsonString(out, colours[i].first);
                 out += ": ";
                 appendJsonString(out, colours[i].second);
                 out += i + 1 == colours.size() ? "\n" : ",\n";
             }
             out += QByteArray(4, ' ') + '}';
             return writeAll(d, out);
         }},
        {"rows", number(grid.rows())},
        {"shown", cells(true)},
        {"text", cells(false)},
    };
    if (!writeAll(device, "{\n"))
        return false;
    const qsizetype last = qsizetype(std::size(members)) - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        if (!writeAll(device, QByteArray("    \"") + members[i].key + "\": ") || !members[i].write(device) ||
            !writeAll(device, i == last ? "\n" : ",\n"))
            return false;
    }
    return writeAll(device, "}\n");
}

QByteArray gridToJson(const FlexGrid &grid)
{
    return collected(grid, writeGridJson);
}

namespace {

// The decimals a number column's display format shows at most (digit places after its point).
int formatDecimals(const QString &format)
{
    const qsizetype dot = format.indexOf(u'.');
    if (dot < 0)
        return 0;
    int n = 0;
    for (qsizetype i = dot + 1; i < format.size() && (format[i] == u'#' || format[i] == u'0'); ++i)
        ++n;
    return n;
}

QString kindName(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Number:
        return QStringLiteral("number");
    case ColumnKind::Date:
        return QStringLiteral("date");
    case ColumnKind::Text:
        break;
    }
    return QStringLiteral("text");
}

} // namespace

bool writeGridJsonl(const FlexGrid &grid, const RecordsHeader &header, QIODevice &device)
{
    const int headings = std::min(grid.fixedRows(), grid.rows());
    QStringList keys;
    QJsonArray columns;
    for (int c = 0; c < grid.cols(); ++c) {
        keys << (grid.colKey(c).isEmpty() ? QString::number(c) : grid.colKey(c));
        QStringList heading;
        for (int r = 0; r < headings; ++r)
            if (const QString t = grid.text(r, c); !t.isEmpty() && !heading.contains(t))
                heading << t;
        QJsonObject column{
            {"key", keys.last()}, {"heading", heading.join(u'/')}, {"type", kindName(grid.colKind(c))}};
        column.insert("decimals", grid.colKind(c) == ColumnKind::Number
                                      ? QJsonValue(formatDecimals(grid.colFormat(c)))
                                      : QJsonValue(QJsonValue::Null));
        columns.append(column);
    }
    QJsonObject criteria;
    for (const auto &[control, value] : header.criteria)
        criteria.insert(control, value);
    const QJsonObject first{
        {"report", header.report}, {"title", header.title}, {"criteria", criteria}, {"columns", columns}};
    const auto writeLine = [&device](const QJsonObject &object) {
        const QByteArray line = QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
        return device.write(line) == line.size();
    };
    if (!writeLine(first))
        return false;
    for (int r = headings; r < grid.rows(); ++r) {
        QJsonObject record{{"kind", grid.isSubtotalRow(r)  ? QStringLiteral("subtotal")
                                    : grid.isSummaryRow(r) ? QStringLiteral("total")
                                                           : QStringLiteral("row")}};
        for (int c = 0; c < grid.cols(); ++c) {
            const QString stored = grid.text(r, c).trimmed();
            QJsonValue value = QJsonValue::Null;
            if (grid.colKind(c) == ColumnKind::Number && !stored.isEmpty()) {
                bool ok = false;
                const double number = stored.toDouble(&ok);
                value = ok && std::isfinite(number) ? QJsonValue(number) : QJsonValue(grid.shownText(r, c));
            } else if (grid.colKind(c) == ColumnKind::Date && !stored.isEmpty()) {
                value = stored.left(10);
            } else if (const QString shown = grid.shownText(r, c); !shown.isEmpty()) {
                value = shown;
            }
            record.insert(keys[c], value);
        }
        if (!writeLine(record))
            return false;
    }
    return true;
}

} // namespace tallow
