#include "view/gridoutput.h"

#include "controls/calendardate.h"
#include "session/spool.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <charconv>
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

QList<int> visibleCols(const FlexGrid &grid)
{
    QList<int> cols;
    for (int c = 0; c < grid.cols(); ++c)
        if (!grid.colHidden(c))
            cols << c;
    return cols;
}

// Visible columns padded to their widest cell: the shown cells are spooled with their
// widths measured, then written padded at the end.
class TextWriter : public GridWriter
{
public:
    explicit TextWriter(QIODevice &device)
        : m_device(device)
    {}
    bool takeRow(const FlexGrid &grid, int row) override
    {
        if (m_rows == 0) {
            m_cols = visibleCols(grid);
            m_widths.fill(0, m_cols.size());
        }
        QByteArray line;
        for (qsizetype i = 0; i < m_cols.size(); ++i) {
            const QString shown = grid.shownText(row, m_cols[i]);
            m_widths[i] = std::max(m_widths[i], displayWidth(shown));
            if (i > 0)
                line += '\t';
            line += shown.toUtf8();
        }
        line += '\n';
        ++m_rows;
        return m_spool.append(line);
    }
    bool finish(const FlexGrid &grid) override
    {
        Spool::Reader reader(m_spool);
        QByteArrayView stored;
        std::vector<QByteArrayView> cells;
        for (int r = 0; r < m_rows; ++r) {
            if (!reader.nextLine(stored))
                return false;
            FlexGrid::split(stored, cells, int(m_cols.size()) - 1);
            QStringList padded;
            for (qsizetype i = 0; i < m_cols.size(); ++i) {
                const bool right =
                    r >= grid.fixedRows() && grid.colAlignment(m_cols[i]) == CellAlignment::Right;
                padded << pad(QString::fromUtf8(cells[size_t(i)]), m_widths[i], right);
            }
            QString line = padded.join(QStringLiteral("  "));
            while (line.endsWith(u' '))
                line.chop(1);
            if (!writeAll(m_device, (line + u'\n').toUtf8()))
                return false;
        }
        return true;
    }
    QString problem() const override { return m_spool.problem(); }

private:
    QIODevice &m_device;
    QList<int> m_cols;
    QList<int> m_widths;
    int m_rows = 0;
    Spool m_spool;
};

// RFC 4180 fields of the shown cells, made from the cells' bytes (a formatted number through its
// format) and written in pieces of 64 KiB.
class CsvWriter : public GridWriter
{
public:
    explicit CsvWriter(QIODevice &device)
        : m_device(device)
        , m_pending("\xEF\xBB\xBF") // the byte order mark, even before no rows
    {}
    bool takeRow(const FlexGrid &grid, int row) override
    {
        FlexGrid::split(grid.rowLine(row), m_cells, grid.cols() - 1);
        m_cells.resize(size_t(grid.cols()));
        bool first = true;
        for (int c = 0; c < grid.cols(); ++c) {
            if (grid.colHidden(c))
                continue;
            if (!first)
                m_pending += ',';
            first = false;
            const QByteArrayView cell = m_cells[size_t(c)];
            if (row >= grid.fixedRows() && !grid.colFormat(c).isEmpty())
                appendField(grid.shownText(row, c, QString::fromUtf8(cell)).toUtf8());
            else
                appendField(cell);
        }
        m_pending += "\r\n";
        return m_pending.size() < pieceSize || writePending();
    }
    bool finish(const FlexGrid &) override { return writePending(); }

private:
    static constexpr qsizetype pieceSize = 64 * 1024;
    bool writePending()
    {
        const bool written = writeAll(m_device, m_pending);
        m_pending.truncate(0);
        return written;
    }
    void appendField(QByteArrayView shown)
    {
        if (isFormulaStart(shown) && !isFigure(QString::fromUtf8(shown))) {
            const QByteArray guarded = '\'' + shown.toByteArray();
            appendQuoted(guarded);
        } else {
            appendQuoted(shown);
        }
    }
    void appendQuoted(QByteArrayView text)
    {
        const auto special = [](char ch) { return ch == ',' || ch == '"' || ch == '\n' || ch == '\r'; };
        if (std::none_of(text.begin(), text.end(), special)) {
            m_pending += text;
            return;
        }
        m_pending += '"';
        for (const char ch : text) {
            if (ch == '"')
                m_pending += '"';
            m_pending += ch;
        }
        m_pending += '"';
    }
    // A spreadsheet that opens the file runs a cell beginning with =, +, -, @, a tab or a carriage
    // return as a formula (an item named =HYPERLINK(…) would arrive as a live link): such a text
    // gets a leading apostrophe, which shows it as text. A figure ("-1,234.57", "-12.5%") is left as
    // it is.
    static bool isFormulaStart(QByteArrayView text)
    {
        if (text.isEmpty())
            return false;
        const char first = text.front();
        return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
    }
    static bool isFigure(QString text)
    {
        text.remove(u',');
        if (text.endsWith(u'%'))
            text.chop(1);
        bool ok = false;
        text.toDouble(&ok);
        return ok && !text.contains(u'e', Qt::CaseInsensitive) && !text.contains(u'n', Qt::CaseInsensitive);
    }
    QIODevice &m_device;
    QByteArray m_pending;
    std::vector<QByteArrayView> m_cells;
};

// The stored lines as they are.
class TsvWriter : public GridWriter
{
public:
    explicit TsvWriter(QIODevice &device)
        : m_device(device)
    {}
    // Rows gather here and go to the device in large pieces: two writes a row through the device
    // cost more than the row. The last piece, however small, goes at the end.
    bool takeRow(const FlexGrid &grid, int row) override
    {
        m_pending += grid.rowLine(row);
        m_pending += '\n';
        return m_pending.size() < pieceSize || writePending();
    }
    bool finish(const FlexGrid &) override { return writePending(); }

private:
    static constexpr qsizetype pieceSize = 64 * 1024;
    bool writePending()
    {
        const bool written = writeAll(m_device, m_pending);
        m_pending.truncate(0);
        return written;
    }
    QIODevice &m_device;
    QByteArray m_pending;
};

} // namespace

bool writeGrid(const FlexGrid &grid, GridWriter &writer)
{
    for (int r = 0; r < grid.rows(); ++r)
        if (!writer.takeRow(grid, r))
            return false;
    return writer.finish(grid);
}

bool writeGridText(const FlexGrid &grid, QIODevice &device)
{
    TextWriter writer(device);
    return writeGrid(grid, writer);
}

bool writeGridCsv(const FlexGrid &grid, QIODevice &device)
{
    CsvWriter writer(device);
    return writeGrid(grid, writer);
}

bool writeGridTsv(const FlexGrid &grid, QIODevice &device)
{
    TsvWriter writer(device);
    return writeGrid(grid, writer);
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
void appendJsonString(QByteArray &out, QByteArrayView utf8)
{
    out += '"';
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

void appendJsonString(QByteArray &out, QStringView text)
{
    appendJsonString(out, QByteArrayView(text.toUtf8()));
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

namespace {

// Rows with a back colour, as "row": "#rrggbb" members in the order of the keys as texts
// ("0", "1", "10", "100", "11", …), as QJsonObject keeps them. The rows come in order of
// their numbers; those of one digit count are in key order among themselves, so the key
// order is a merge of up to ten runs, each read from its place in the spool.
class ColourRuns
{
public:
    void add(int row, GridColor colour)
    {
        const int digits = int(QByteArray::number(row).size());
        while (m_runStart.size() <= size_t(digits))
            m_runStart.push_back(m_spool.size());
        const quint32 record[2] = {quint32(row), colour.rgb()};
        m_spool.append(QByteArrayView(reinterpret_cast<const char *>(record), sizeof record));
        ++m_count;
    }
    bool write(QIODevice &device)
    {
        struct Run
        {
            std::unique_ptr<Spool::Reader> reader;
            quint32 record[2];
            QByteArray key;
            bool more = false;
            void next()
            {
                more = reader->next(reinterpret_cast<char *>(record), sizeof record);
                if (more)
                    key = QByteArray::number(record[0]);
            }
        };
        std::vector<Run> runs;
        for (size_t d = 1; d < m_runStart.size(); ++d) {
            Run run;
            const qint64 end = d + 1 < m_runStart.size() ? m_runStart[d + 1] : m_spool.size();
            run.reader = std::make_unique<Spool::Reader>(m_spool, m_runStart[d], end);
            run.next();
            runs.push_back(std::move(run));
        }
        QByteArray out = "{\n";
        for (qint64 written = 0; written < m_count; ++written) {
            Run *first = nullptr;
            for (Run &run : runs)
                if (run.more && (!first || run.key < first->key))
                    first = &run;
            if (!first)
                return false; // the spool could not be read back
            out += QByteArray(8, ' ');
            out += '"' + first->key + "\": \"" + GridColor::fromRgb(first->record[1]).name().toLatin1() + '"';
            out += written + 1 == m_count ? "\n" : ",\n";
            first->next();
            if (out.size() > 1 << 16) {
                if (!writeAll(device, out))
                    return false;
                out.clear();
            }
        }
        out += QByteArray(4, ' ') + '}';
        return writeAll(device, out);
    }

private:
    Spool m_spool{1 << 20};
    std::vector<qint64> m_runStart{0}; // where the rows of each digit count begin, by digit count
    qint64 m_count = 0;
};

// The grid's layout, the colours of its rows and every cell stored and shown. The rows are
// spooled as stored, and written twice at the end: shown, then as stored.
class JsonWriter : public GridWriter
{
public:
    explicit JsonWriter(QIODevice &device)
        : m_device(device)
    {}
    bool takeRow(const FlexGrid &grid, int row) override
    {
        if (const GridColor back = grid.rowBackColor(row); back.isValid())
            m_colours.add(row, back);
        ++m_rows;
        return m_lines.append(grid.rowLine(row)) && m_lines.append("\n");
    }
    bool finish(const FlexGrid &grid) override
    {
        QList<int> hidden;
        for (int c = 0; c < grid.cols(); ++c)
            if (grid.colHidden(c))
                hidden << c;
        auto cells = [&](bool shown) {
            return [this, &grid, shown](QIODevice &d) {
                Spool::Reader reader(m_lines);
                std::vector<QByteArrayView> stored;
                bool read = true;
                const bool written = writeJsonArray(d, 1, m_rows, [&](QByteArray &out, qsizetype r) {
                    QByteArrayView line;
                    read = read && reader.nextLine(line);
                    FlexGrid::split(line, stored, grid.cols() - 1);
                    const QByteArray inner(4 * 3, ' ');
                    out += "[\n";
                    for (int c = 0; c < grid.cols(); ++c) {
                        out += inner;
                        const QString text = QString::fromUtf8(stored[size_t(c)]);
                        appendJsonString(out, shown ? grid.shownText(int(r), c, text) : text);
                        out += c + 1 == grid.cols() ? "\n" : ",\n";
                    }
                    out += QByteArray(4 * 2, ' ') + ']';
                });
                return written && read;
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
            {"rowBackColors", [this](QIODevice &d) { return m_colours.write(d); }},
            {"rows", number(m_rows)},
            {"shown", cells(true)},
            {"text", cells(false)},
        };
        if (!writeAll(m_device, "{\n"))
            return false;
        const qsizetype last = qsizetype(std::size(members)) - 1;
        for (qsizetype i = 0; i <= last; ++i) {
            if (!writeAll(m_device, QByteArray("    \"") + members[i].key + "\": ") ||
                !members[i].write(m_device) || !writeAll(m_device, i == last ? "\n" : ",\n"))
                return false;
        }
        return writeAll(m_device, "}\n");
    }
    QString problem() const override { return m_lines.problem(); }

private:
    QIODevice &m_device;
    qsizetype m_rows = 0;
    Spool m_lines;
    ColourRuns m_colours;
};

} // namespace

bool writeGridJson(const FlexGrid &grid, QIODevice &device)
{
    JsonWriter writer(device);
    return writeGrid(grid, writer);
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

namespace {

// The records: the first line once the heading rows have passed, then a line per row.
// One JSON object a line, as QJsonDocument writes it (its keys in order, its escapes, its numbers),
// made straight from the cells' bytes into pieces of 64 KiB: an object and a document for each row
// cost four times the query.
class JsonlWriter : public GridWriter
{
public:
    JsonlWriter(QIODevice &device, const RecordsHeader &header)
        : m_device(device)
        , m_header(header)
    {}
    bool takeRow(const FlexGrid &grid, int row) override
    {
        if (row < grid.fixedRows()) {
            m_headings << grid.rowTexts(row);
            return true;
        }
        if (!m_started && !start(grid))
            return false;
        FlexGrid::split(grid.rowLine(row), m_cells, grid.cols() - 1);
        m_cells.resize(size_t(grid.cols()));
        m_labels.clear();
        for (int c = 0; c < grid.cols(); ++c)
            cellValue(grid, row, c, m_values[size_t(c)]);
        char separator = '{';
        for (const Slot &slot : std::as_const(m_slots)) {
            const bool labelled = slot.label && !m_labels.isEmpty();
            if (!labelled && slot.source == Slot::Nothing)
                continue; // the label's key, on a row without one
            m_pending += separator;
            m_pending += slot.quotedKey;
            m_pending += ':';
            if (labelled)
                appendJsonString(m_pending, m_labels.join(u' ').toUtf8());
            else if (slot.source == Slot::Kind)
                m_pending += grid.isSubtotalRow(row)  ? "\"subtotal\""
                             : grid.isPercentRow(row) ? "\"percent\""
                             : grid.isSummaryRow(row) ? "\"total\""
                                                      : "\"row\"";
            else
                m_pending += m_values[size_t(slot.source)];
            separator = ',';
        }
        m_pending += "}\n";
        return m_pending.size() < pieceSize || writePending();
    }
    bool finish(const FlexGrid &grid) override { return (m_started || start(grid)) && writePending(); }

private:
    static constexpr qsizetype pieceSize = 64 * 1024;

    // A key of the record, in QJsonObject's order, and what sets it.
    struct Slot
    {
        enum : int
        {
            Kind = -1,
            Nothing = -2
        };
        QByteArray quotedKey; // "key"
        int source = Kind;    // the column, the row's kind, or nothing
        bool label = false;   // the key "label": the row's label, when it has one, wins
    };

    // A cell's JSON value into out (emptied first, its room kept): a number, a date, a text or null.
    // Cells of plain ASCII take the short way; any other, and a number that will not read, go
    // through QString as the window's texts do.
    void cellValue(const FlexGrid &grid, int row, int c, QByteArray &out)
    {
        out.truncate(0);
        const QByteArrayView cell = m_cells[size_t(c)];
        const ColumnKind kind = grid.colKind(c);
        const bool ascii = std::all_of(cell.begin(), cell.end(), [](char ch) { return uchar(ch) < 0x80; });
        if (!ascii || (kind == ColumnKind::Text && !grid.colFormat(c).isEmpty()))
            return slowValue(grid, row, c, out);
        if (kind == ColumnKind::Text)
            return cell.isEmpty() ? void(out += "null") : appendJsonString(out, cell);
        const QByteArrayView stored = cell.trimmed();
        if (stored.isEmpty()) // blanks: shown as they are
            return cell.isEmpty() ? void(out += "null") : appendJsonString(out, cell);
        if (kind == ColumnKind::Date) {
            if (isCalendarDate(QString::fromLatin1(stored)))
                return appendJsonString(out, stored);
            m_labels << grid.shownText(row, c, QString::fromLatin1(cell));
            return void(out += "null");
        }
        double number = 0;
        const auto [end, error] = std::from_chars(stored.begin(), stored.end(), number);
        if (error != std::errc() || end != stored.end())
            return slowValue(grid, row, c, out);
        if (!std::isfinite(number))
            return appendText(grid.shownText(row, c, QString::fromLatin1(cell)), out);
        out += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    }
    void slowValue(const FlexGrid &grid, int row, int c, QByteArray &out)
    {
        const QString text = QString::fromUtf8(m_cells[size_t(c)]);
        const QString stored = text.trimmed();
        const ColumnKind kind = grid.colKind(c);
        if (kind == ColumnKind::Number && !stored.isEmpty()) {
            bool ok = false;
            const double number = stored.toDouble(&ok);
            if (ok && std::isfinite(number))
                return void(out += QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
            return appendText(grid.shownText(row, c, text), out);
        }
        if (kind == ColumnKind::Date && !stored.isEmpty()) {
            if (isCalendarDate(stored))
                return appendJsonString(out, stored.toUtf8());
            m_labels << grid.shownText(row, c, text);
            return void(out += "null");
        }
        appendText(grid.shownText(row, c, text), out);
    }
    static void appendText(const QString &text, QByteArray &out)
    {
        if (text.isEmpty())
            out += "null";
        else
            appendJsonString(out, text.toUtf8());
    }

    bool start(const FlexGrid &grid)
    {
        m_started = true;
        QJsonArray columns;
        QStringList keys;
        for (int c = 0; c < grid.cols(); ++c) {
            keys << (grid.colKey(c).isEmpty() ? QString::number(c) : grid.colKey(c));
            QStringList heading;
            for (const QStringList &texts : std::as_const(m_headings))
                if (const QString t = texts.value(c); !t.isEmpty() && !heading.contains(t))
                    heading << t;
            QJsonObject column{
                {"key", keys.last()}, {"heading", heading.join(u'/')}, {"type", kindName(grid.colKind(c))}};
            column.insert("decimals", grid.colKind(c) == ColumnKind::Number
                                          ? QJsonValue(formatDecimals(grid.colFormat(c)))
                                          : QJsonValue(QJsonValue::Null));
            columns.append(column);
        }
        // The keys in QJsonObject's order, each with what sets it last: the kind, then the columns
        // in their order, then the label where a row has one.
        QMap<QString, Slot> byKey;
        byKey.insert(QStringLiteral("kind"), Slot{});
        for (int c = 0; c < grid.cols(); ++c)
            byKey[keys[c]].source = c;
        if (const auto label = byKey.find(QStringLiteral("label")); label != byKey.end())
            label->label = true;
        else
            byKey.insert(QStringLiteral("label"),
                         Slot{.quotedKey = {}, .source = Slot::Nothing, .label = true});
        for (auto it = byKey.begin(); it != byKey.end(); ++it) {
            appendJsonString(it->quotedKey, it.key().toUtf8());
            m_slots << *it;
        }
        m_values.resize(size_t(grid.cols()));
        QJsonObject criteria;
        for (const auto &[control, value] : m_header.criteria)
            criteria.insert(control, value);
        m_pending = QJsonDocument(QJsonObject{{"report", m_header.report},
                                              {"title", m_header.title},
                                              {"criteria", criteria},
                                              {"columns", columns}})
                        .toJson(QJsonDocument::Compact) +
                    '\n';
        return true;
    }
    bool writePending()
    {
        const bool written = writeAll(m_device, m_pending);
        m_pending.truncate(0);
        return written;
    }

    QIODevice &m_device;
    const RecordsHeader &m_header;
    QList<QStringList> m_headings; // the heading rows' texts
    QList<Slot> m_slots;
    std::vector<QByteArrayView> m_cells;
    std::vector<QByteArray> m_values;
    QStringList m_labels; // texts in date columns that are no date (合计, a malformed stored date)
    QByteArray m_pending;
    bool m_started = false;
};

} // namespace

bool writeGridJsonl(const FlexGrid &grid, const RecordsHeader &header, QIODevice &device)
{
    JsonlWriter writer(device, header);
    return writeGrid(grid, writer);
}

std::unique_ptr<GridWriter> makeGridWriter(GridFormat format, QIODevice &device, const RecordsHeader *header)
{
    static const RecordsHeader none;
    switch (format) {
    case GridFormat::Text:
        return std::make_unique<TextWriter>(device);
    case GridFormat::Tsv:
        return std::make_unique<TsvWriter>(device);
    case GridFormat::Csv:
        return std::make_unique<CsvWriter>(device);
    case GridFormat::Json:
        return std::make_unique<JsonWriter>(device);
    case GridFormat::Jsonl:
        break;
    }
    return std::make_unique<JsonlWriter>(device, header ? *header : none);
}

} // namespace tallow
