#include "session/sqliteprocedures.h"

#include "session/sqltext.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <optional>

namespace tallow {

namespace {

// The first "{{" prefix word "}}" at or after from (the word of ASCII letters, digits and
// underscores): where it starts and ends, and the word.
struct Marker
{
    qsizetype start = -1;
    qsizetype end = -1;
    QStringView word;
};

std::optional<Marker> findMarker(QStringView text, qsizetype from, QStringView prefix = {})
{
    for (qsizetype at = text.indexOf(u"{{", from); at >= 0; at = text.indexOf(u"{{", at + 1)) {
        qsizetype p = at + 2;
        if (!text.sliced(p).startsWith(prefix))
            continue;
        p += prefix.size();
        const qsizetype wordStart = p;
        while (p < text.size() && isAsciiWordChar(text[p]))
            ++p;
        if (p > wordStart && text.sliced(p).startsWith(u"}}"))
            return Marker{at, p + 2, text.sliced(wordStart, p - wordStart)};
    }
    return std::nullopt;
}

const QString procedureFolder = QStringLiteral(":/tallow/sqlite/procedures");

// The procedures are the files of the procedure folder but the pieces they include (name.inc.sql):
// each report's folder adds its own (cmake/procedures.cmake).
const QStringList &procedureNames()
{
    static const QStringList names = [] {
        QStringList out;
        const QStringList files =
            QDir(procedureFolder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        for (const QString &file : files)
            if (!file.endsWith(QLatin1String(".inc.sql")))
                out << file.chopped(4);
        return out;
    }();
    return names;
}

QString readResource(const QString &name)
{
    QFile file(QStringLiteral("%1/%2.sql").arg(procedureFolder, name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Comment lines go: their words would read as placeholders or quotes.
    QString out;
    const auto lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (!line.trimmed().startsWith(QLatin1String("--")))
            out += line + u'\n';
    }
    return out;
}

// {{include name}} is the text of procedures/name.inc.sql; {{include name(a, b)}} the same with its
// {{1}} and {{2}} replaced by a and b, and {{include name(key=a)}} with its {{key}} replaced by a (each
// argument a piece of SQL without parentheses or braces).
QString withIncludes(QString sql)
{
    static const QRegularExpression include(QStringLiteral(R"(\{\{include (\w+)(?:\(([^(){}]*)\))?\}\})"));
    for (QRegularExpressionMatch m = include.match(sql); m.hasMatch(); m = include.match(sql)) {
        QString text = readResource(m.captured(1) + QStringLiteral(".inc")).trimmed();
        const QStringList arguments = m.captured(2).split(u',', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const qsizetype equals = arguments[i].indexOf(u'=');
            const QString key = equals < 0 ? QString::number(i + 1) : arguments[i].left(equals).trimmed();
            text.replace(QStringLiteral("{{%1}}").arg(key), arguments[i].mid(equals + 1).trimmed());
        }
        sql.replace(m.capturedStart(), m.capturedLength(), text);
    }
    return sql;
}

// The age-bucket columns f2, f3, ... read from tblMoneyAgeSetup at call time.
DbStatus expandBuckets(QString &sql, const SqliteProcedures::Reader &reader)
{
    if (!sql.contains(QLatin1String("{{bucketSums}}")))
        return DbStatus::success();
    auto cursor = reader(QStringLiteral("select fday1, fday2 from tblMoneyAgeSetup order by noid"));
    if (!cursor)
        return cursor.error();
    QString sums, columns;
    int n = 2;
    while (cursor.value()->next()) {
        const qint64 day1 = cursor.value()->integer(0);
        const qint64 day2 = cursor.value()->integer(1);
        // The first bucket takes what is younger than its end, an amount not yet due too.
        const QString inBucket = n == 2 ? QStringLiteral("fage <= %1").arg(day2)
                                        : QStringLiteral("fage between %1 and %2").arg(day1).arg(day2);
        sums +=
            QStringLiteral(", round(sum(case when %1 then fopen else 0 end), 2) as f%2").arg(inBucket).arg(n);
        columns += QStringLiteral(", coalesce(ag.f%1, 0) as f%1").arg(n);
        ++n;
    }
    if (cursor.value()->error())
        return *cursor.value()->error();
    if (n == 2)
        sums = QStringLiteral(", 0 as fnone");
    sql.replace(QLatin1String("{{bucketSums}}"), sums);
    sql.replace(QLatin1String("{{bucketColumns}}"), columns);
    return DbStatus::success();
}

} // namespace

QStringList SqliteProcedures::names()
{
    return procedureNames();
}

QString SqliteProcedures::parameterLine(const QString &name)
{
    QFile file(QStringLiteral("%1/%2.sql").arg(procedureFolder, name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString first = QString::fromUtf8(file.readLine()).trimmed();
    const QLatin1String mark("-- parameters:");
    return first.startsWith(mark) ? first.mid(mark.size()).trimmed() : QString();
}

DbResult<ProcedureStatement>
SqliteProcedures::build(const QString &name, const QList<ProcedureParameter> &params, const Reader &reader)
{
    const QString *resource = nullptr;
    for (const QString &known : procedureNames()) {
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            resource = &known;
    }
    const QString call = QStringLiteral("exec %1").arg(name);
    if (!resource)
        return DbError{QStringLiteral("找不到存储过程“%1”。").arg(name), call};

    QString sql = withIncludes(readResource(*resource));
    if (DbStatus st = expandBuckets(sql, reader); !st)
        return st.error();

    auto findParam = [&](const QString &pname) -> const ProcedureParameter * {
        for (const auto &p : params)
            if (p.name.compare(pname, Qt::CaseInsensitive) == 0)
                return &p;
        return nullptr;
    };

    QStringList used;
    // Bound parameters: :name outside string literals becomes ?; not ::type, nor a colon after a word.
    auto nextParameter = [](QStringView piece, qsizetype from) -> std::optional<Marker> {
        for (qsizetype at = piece.indexOf(u':', from); at >= 0; at = piece.indexOf(u':', at + 1)) {
            if (at > 0 && (piece[at - 1] == u':' || isAsciiWordChar(piece[at - 1])))
                continue;
            qsizetype end = at + 1;
            if (end == piece.size() || !isAsciiWordChar(piece[end]) ||
                (piece[end] >= u'0' && piece[end] <= u'9'))
                continue;
            while (end < piece.size() && isAsciiWordChar(piece[end]))
                ++end;
            return Marker{at, end, piece.sliced(at + 1, end - at - 1)};
        }
        return std::nullopt;
    };
    ProcedureStatement out;
    QString rebuilt;
    std::optional<DbError> missing;
    forEachSqlSegment(sql, [&](QStringView segment, bool literal) {
        if (literal) {
            rebuilt += segment;
            return;
        }
        const QStringView piece = segment;
        qsizetype last = 0;
        for (auto match = nextParameter(piece, 0); match; match = nextParameter(piece, match->end)) {
            const QString parameter = match->word.toString();
            const ProcedureParameter *p = findParam(parameter);
            if (!p) {
                if (!missing)
                    missing = DbError{
                        QStringLiteral("过程“%1”需要参数“%2”，但调用中没有提供。").arg(name, parameter),
                        call};
                continue;
            }
            used << p->name.toLower();
            rebuilt += piece.mid(last, match->start - last);
            rebuilt += u'?';
            last = match->end;
            QVariant value = p->value;
            if (p->type == ParamType::DateTime)
                value = value.toDate().toString(Qt::ISODate);
            else if (p->type == ParamType::BigInt)
                value = value.toString().trimmed().toLongLong();
            else
                value = value.toString();
            out.bindings << value;
        }
        rebuilt += piece.mid(last);
    });
    if (missing)
        return *missing;

    // Text parameters spliced into the statement (the caller's condition), after
    // the binding so that nothing in them is taken for a parameter, and in one
    // pass over the procedure's own text: what was inserted is never read again.
    QString expanded;
    qsizetype from = 0;
    for (auto m = findMarker(rebuilt, 0); m; m = findMarker(rebuilt, m->end)) {
        const QString parameter = m->word.toString();
        const ProcedureParameter *p = findParam(parameter);
        if (!p)
            return DbError{QStringLiteral("过程“%1”需要参数“%2”，但调用中没有提供。").arg(name, parameter),
                           call};
        used << p->name.toLower();
        expanded += QStringView(rebuilt).mid(from, m->start - from);
        expanded += p->value.toString();
        from = m->end;
    }
    expanded += QStringView(rebuilt).mid(from);
    rebuilt = expanded;

    for (const auto &p : params) {
        if (!used.contains(p.name.toLower()))
            return DbError{QStringLiteral("过程“%1”没有名为“%2”的参数。").arg(name, p.name), call};
    }
    out.sql = rebuilt;
    return out;
}

} // namespace tallow
