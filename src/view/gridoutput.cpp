#include "gridoutput.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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

QByteArray gridToJson(const FlexGrid &grid)
{
    QJsonObject o;
    o.insert(QStringLiteral("rows"), grid.rows());
    o.insert(QStringLiteral("cols"), grid.cols());
    o.insert(QStringLiteral("fixedRows"), grid.fixedRows());
    QJsonArray hidden, formats;
    for (int c = 0; c < grid.cols(); ++c) {
        if (grid.colHidden(c))
            hidden.append(c);
        formats.append(grid.colFormat(c));
    }
    o.insert(QStringLiteral("hiddenCols"), hidden);
    o.insert(QStringLiteral("formats"), formats);
    QJsonArray stored, shown;
    QJsonObject colours;
    for (int r = 0; r < grid.rows(); ++r) {
        QJsonArray s, v;
        for (int c = 0; c < grid.cols(); ++c) {
            s.append(grid.text(r, c));
            v.append(grid.shownText(r, c));
        }
        stored.append(s);
        shown.append(v);
        const QColor back = grid.rowBackColor(r);
        if (back.isValid())
            colours.insert(QString::number(r), back.name());
    }
    o.insert(QStringLiteral("text"), stored);
    o.insert(QStringLiteral("shown"), shown);
    o.insert(QStringLiteral("rowBackColors"), colours);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

} // namespace tallow
