// The condition-text builder with any rows: up to four, one per input line, the
// line's first byte choosing the field's type (number, text, date), the operator
// and 与/或, the rest its value. Whatever the values, the text equals the text built
// with plain markers in their place, each marker replaced by its value as the row
// writes it (a text's quotes doubled, a number or a date as it stands): a value
// never leaves its literal or its number. A refused row reaches no SQL.
#include "criteria/conditionrows.h"

#include <cstdint>
#include <cstdlib>

using namespace tallow;

namespace {

struct Field
{
    const char *caption, *name, *type, *marker;
};

const Field fields[3] = {{"数量（基本）", "fqty3", "1", "42424%1"},
                         {"物料代码", "fItemNumber", "2", "MARKER%1"},
                         {"日期", "fdate", "3", "2000-01-0%1"}};

ConditionRow makeRow(int index, unsigned char choice, const QString &value)
{
    const Field &f = fields[choice % 3];
    const QString type = QString::fromLatin1(f.type);
    const QStringList names = ConditionOperators::names(type);
    const QStringList symbols = ConditionOperators::symbols(type);
    const int op = int((choice / 3) % names.size());
    ConditionRow r;
    r.col[1] = index == 0 || (choice & 0x80) == 0 ? ConditionOperators::andText : ConditionOperators::orText;
    r.col[2] = QString::fromUtf8(f.caption);
    r.col[3] = QString::fromLatin1(f.name);
    r.col[4] = type;
    r.col[5] = names[op];
    r.col[6] = symbols.value(op);
    r.col[7] = value;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> lines = input.split('\n').mid(0, 4);
    QList<ConditionRow> rows, markers;
    QStringList written; // each row's value as its piece writes it
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            return 0;
        const auto choice = static_cast<unsigned char>(lines[i][0]);
        const QString value = QString::fromUtf8(lines[i].mid(1));
        rows << makeRow(i, choice, value);
        markers << makeRow(i, choice, QString::fromUtf8(fields[choice % 3].marker).arg(i + 1)); // one a row
        const QString type = rows.last().col[4];
        if (type == QLatin1String("2"))
            written << QString(value).replace(u'\'', QLatin1String("''"));
        else if (type == QLatin1String("1"))
            written << (value.trimmed().isEmpty() ? QStringLiteral("0") : value.trimmed());
        else
            written << value.trimmed();
    }
    const SeekResult withValues = buildSeekSQL(rows);
    if (!withValues.error.isEmpty())
        return 0; // refused: nothing reaches SQL
    const SeekResult withMarkers = buildSeekSQL(markers);
    if (!withMarkers.error.isEmpty())
        std::abort(); // the markers are always good values
    // Every row's marker, in order, becomes that row's value.
    QString expected;
    qsizetype from = 0;
    for (int i = 0; i < markers.size(); ++i) {
        const QString &marker = markers[i].col[7];
        const qsizetype at = withMarkers.text.indexOf(marker, from);
        if (at < 0)
            continue; // an operator without a value (为空)
        expected += withMarkers.text.mid(from, at - from) + written[i];
        from = at + marker.size();
    }
    expected += withMarkers.text.mid(from);
    if (withValues.text != expected)
        std::abort();
    return 0;
}
