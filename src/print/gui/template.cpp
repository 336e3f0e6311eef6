/*
 * Reads and writes print templates as JSON. load first checks the size, emptiness, format name and
 * version, then a Reader walks the page, the title, both report sections, the page footer, the
 * fields and the columns. Reader keeps only the first problem but reading goes on to the end, and
 * any problem refuses the whole template with that one message. save writes the same keys back,
 * leaving out false flags and an empty group. loadFile and saveFile wrap load and save for files.
 */
#include "print/gui/template.h"

#include "print/gui/paper.h"
#include "session/filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace tallow {

namespace {

constexpr int maxTwips = 100000; // about 1.8 m: more than any paper
// Caps each list the Reader reads: section texts, fields and columns. Past it, array() records the
// problem but still returns the whole list, so the loops still run and the template is refused at
// the end.
constexpr int maxItems = 1000;

// One table serves both directions, alignmentName for writing and Reader::alignment for reading,
// so a name written is always a name read back.
const QList<std::pair<CellAlignment, QString>> &alignments()
{
    static const QList<std::pair<CellAlignment, QString>> names = {
        {CellAlignment::General, QStringLiteral("general")},
        {CellAlignment::Left, QStringLiteral("left")},
        {CellAlignment::Center, QStringLiteral("center")},
        {CellAlignment::Right, QStringLiteral("right")},
    };
    return names;
}

// A value missing from the table is written as "left", which reads back as Left.
QString alignmentName(CellAlignment a)
{
    for (const auto &[value, name] : alignments())
        if (value == a)
            return name;
    return QStringLiteral("left");
}

// Reads a template's JSON, remembering the first problem with where it was found.
class Reader
{
public:
    QString problem;

    // Later calls leave the message alone, so it names the earliest place reading reached, as
    // "where：what".
    bool fail(const QString &where, const QString &what)
    {
        if (problem.isEmpty())
            problem = QStringLiteral("%1：%2").arg(where, what);
        return false;
    }

    // A missing or non-object key records the problem and gives an empty object, so reading
    // continues and lookups on it come back undefined.
    QJsonObject object(const QJsonObject &o, const QString &key, const QString &where)
    {
        if (!o.value(key).isObject())
            fail(where, QStringLiteral("缺少“%1”").arg(key));
        return o.value(key).toObject();
    }
    // A non-array gives an empty array; an over-long array fails but is still returned whole.
    QJsonArray array(const QJsonObject &o, const QString &key, const QString &where)
    {
        const QJsonValue v = o.value(key);
        if (!v.isArray())
            fail(where, QStringLiteral("缺少列表“%1”").arg(key));
        else if (v.toArray().size() > maxItems)
            fail(where, QStringLiteral("“%1”多于 %2 项").arg(key).arg(maxItems));
        return v.toArray();
    }
    // A missing key is allowed unless required, giving an empty string. A present key holding a
    // number or null fails, and toString then gives an empty string.
    QString text(const QJsonObject &o, const QString &key, const QString &where, bool required = false)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined() && !required)
            return QString();
        if (!v.isString())
            fail(where, QStringLiteral("“%1”应为文字").arg(key));
        return v.toString();
    }
    // A missing key gives the fallback. A present one must be a JSON number, whole and within
    // 0..maxTwips: 720 gives 720, while 720.5, -1 and the string "720" all fail.
    int twips(const QJsonObject &o, const QString &key, const QString &where, int fallback)
    {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return fallback;
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d < 0 || d > maxTwips || d != std::floor(d)) {
            fail(where, QStringLiteral("“%1”应为 0 到 %2 之间的整数（缇）").arg(key).arg(maxTwips));
            return fallback; // the template is refused; a value out of int's range is never converted
        }
        return int(d);
    }
    // A missing key reads as "left". Names match exactly, case included, so "Left" is refused.
    CellAlignment alignment(const QJsonObject &o, const QString &where)
    {
        const QString name = o.value(QStringLiteral("alignment")).toString(QStringLiteral("left"));
        for (const auto &[value, known] : alignments())
            if (known == name)
                return value;
        fail(where, QStringLiteral("不认识的对齐方式“%1”").arg(name));
        return CellAlignment::Left;
    }

    // Reads one section. Its height and the text positions default to 0; width, height and points
    // default to TemplateText's own values when their keys are missing.
    TemplateSection section(const QJsonObject &root, const QString &key, const QString &caption)
    {
        TemplateSection s;
        const QJsonObject o = object(root, key, caption);
        s.height = twips(o, QStringLiteral("height"), caption, 0);
        // toBool gives false for anything but JSON true, so a missing key or the string "true"
        // both mean false.
        s.everyPage = o.value(QStringLiteral("everyPage")).toBool();
        const QJsonArray texts = array(o, QStringLiteral("texts"), caption);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // Texts are numbered from 1 in the message.
            const QString where = QStringLiteral("%1的文字控件 %2").arg(caption).arg(i + 1);
            // An entry that is not an object becomes an empty one, so all of its keys take their
            // fallbacks without any failure.
            const QJsonObject t = texts[i].toObject();
            TemplateText c;
            c.text = text(t, QStringLiteral("text"), where);
            c.x = twips(t, QStringLiteral("x"), where, 0);
            c.y = twips(t, QStringLiteral("y"), where, 0);
            c.width = twips(t, QStringLiteral("width"), where, c.width);
            c.height = twips(t, QStringLiteral("height"), where, c.height);
            const QJsonValue points = t.value(QStringLiteral("points"));
            if (!points.isUndefined() &&
                (!points.isDouble() || points.toDouble() < 1 || points.toDouble() > 200))
                fail(where, QStringLiteral("字号应在 1 到 200 磅之间"));
            // A missing key keeps the default size; a value out of 1..200 is still stored, but the
            // template is already refused.
            c.points = points.toDouble(c.points);
            c.bold = t.value(QStringLiteral("bold")).toBool();
            c.frame = t.value(QStringLiteral("frame")).toBool();
            c.alignment = alignment(t, where);
            s.texts << c;
        }
        return s;
    }
};

} // namespace

// Walks every QPageSize id for one whose key equals the stored name, and falls back to the default
// paper. load relies on this: an unknown name like "Foo" gives A4, whose key "A4" differs from
// "Foo", so it is reported.
QPageSize Template::pageSize() const
{
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
        if (size.key() == paper)
            return size;
    }
    return defaultPaper();
}

// Linear search; gives null for an unknown name. After load, names are unique.
const TemplateField *Template::field(const QString &name) const
{
    for (const TemplateField &f : fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

DbResult<Template> Template::load(const QByteArray &bytes)
{
    const auto refused = [](const QString &why) {
        return DbError{QStringLiteral("打印模板无法使用：%1").arg(why), QString()};
    };
    // The cheap checks come first: size, then emptiness, before any parsing.
    if (bytes.size() > maxBytes)
        return refused(
            QStringLiteral("模板有 %1 字节，超过了 %2 字节的上限。").arg(bytes.size()).arg(maxBytes));
    // Whitespace only counts as empty.
    if (bytes.trimmed().isEmpty())
        return refused(QStringLiteral("模板是空的。"));
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (!doc.isObject())
        return refused(QStringLiteral("不是 JSON 格式的模板（%1，位置 %2）。")
                           .arg(parseError.errorString())
                           .arg(parseError.offset));
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(formatName))
        return refused(
            QStringLiteral("不是本系统的打印模板（format 应为“%1”）。").arg(QLatin1String(formatName)));
    // A missing or non-integer version reads as -1.
    if (root.value(QStringLiteral("version")).toInt(-1) != version)
        return refused(QStringLiteral("模板版本 %1 无法读取，本程序读取版本 %2。")
                           .arg(root.value(QStringLiteral("version")).toVariant().toString())
                           .arg(version));

    Reader r;
    // t starts from the defaults of Template and PageSetup, which serve as the fallbacks for
    // missing margins and column widths.
    Template t;
    const QJsonObject page = r.object(root, QStringLiteral("page"), QStringLiteral("页面"));
    t.paper = r.text(page, QStringLiteral("paper"), QStringLiteral("页面"));
    // A missing or empty paper means A4.
    if (t.paper.isEmpty())
        t.paper = QStringLiteral("A4");
    else if (t.pageSize().key() != t.paper)
        r.fail(QStringLiteral("页面"), QStringLiteral("不认识的纸张“%1”").arg(t.paper));
    const QString orientation =
        page.value(QStringLiteral("orientation")).toString(QStringLiteral("portrait"));
    if (orientation != QLatin1String("portrait") && orientation != QLatin1String("landscape"))
        r.fail(QStringLiteral("页面"), QStringLiteral("纸张方向应为 portrait 或 landscape"));
    // An unknown orientation is stored as Portrait, but the fail above already refuses the
    // template.
    t.page.orientation =
        orientation == QLatin1String("landscape") ? PageSetup::Landscape : PageSetup::Portrait;
    // A missing margins object gives an empty one, so each margin keeps its PageSetup default
    // without failing.
    const QJsonObject margins = page.value(QStringLiteral("margins")).toObject();
    t.page.left = r.twips(margins, QStringLiteral("left"), QStringLiteral("页边距"), t.page.left);
    t.page.right = r.twips(margins, QStringLiteral("right"), QStringLiteral("页边距"), t.page.right);
    t.page.top = r.twips(margins, QStringLiteral("top"), QStringLiteral("页边距"), t.page.top);
    t.page.bottom = r.twips(margins, QStringLiteral("bottom"), QStringLiteral("页边距"), t.page.bottom);
    t.page.fitWidth = page.value(QStringLiteral("fitWidth")).toBool();

    t.title = r.text(root, QStringLiteral("title"), QStringLiteral("标题"));
    t.reportHeader = r.section(root, QStringLiteral("reportHeader"), QStringLiteral("报表头"));
    t.reportFooter = r.section(root, QStringLiteral("reportFooter"), QStringLiteral("报表尾"));
    const QJsonObject pageFooter = r.object(root, QStringLiteral("pageFooter"), QStringLiteral("页脚"));
    t.pageFooter = r.text(pageFooter, QStringLiteral("text"), QStringLiteral("页脚"));

    QSet<QString> names;
    // Fields are read before columns, whatever the JSON's key order, so every column's field can
    // be checked against names.
    const QJsonArray fields = r.array(root, QStringLiteral("fields"), QStringLiteral("字段"));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QJsonObject f = fields[i].toObject();
        const QString where = QStringLiteral("字段 %1").arg(i + 1);
        // A missing type reads as 0, which matches none of the four allowed types and fails.
        TemplateField field{r.text(f, QStringLiteral("name"), where, true),
                            f.value(QStringLiteral("type")).toInt(0)};
        if (field.name.isEmpty())
            r.fail(where, QStringLiteral("没有名称"));
        else if (names.contains(field.name))
            r.fail(where, QStringLiteral("字段名“%1”出现了两次").arg(field.name));
        if (field.type != TemplateField::Text && field.type != TemplateField::Integer &&
            field.type != TemplateField::Number && field.type != TemplateField::Date)
            r.fail(where, QStringLiteral("类型码应为 1、5、6 或 8"));
        names.insert(field.name);
        t.fields << field;
    }
    const QJsonArray columns = r.array(root, QStringLiteral("columns"), QStringLiteral("明细列"));
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QJsonObject c = columns[i].toObject();
        const QString where = QStringLiteral("明细列 %1").arg(i + 1);
        TemplateColumn column;
        column.group = r.text(c, QStringLiteral("group"), where);
        column.heading = r.text(c, QStringLiteral("heading"), where);
        // A missing field name fails here; the names check below then fails too, but only this
        // first message is kept.
        column.field = r.text(c, QStringLiteral("field"), where, true);
        column.width = r.twips(c, QStringLiteral("width"), where, column.width);
        column.alignment = r.alignment(c, where);
        column.format = r.text(c, QStringLiteral("format"), where);
        column.repeat = c.value(QStringLiteral("repeat")).toBool();
        if (!names.contains(column.field))
            r.fail(where, QStringLiteral("字段“%1”不在字段表中").arg(column.field));
        t.columns << column;
    }
    // Any recorded problem refuses the whole template; nothing partial is returned.
    if (!r.problem.isEmpty())
        return refused(r.problem + u'。');
    return t;
}

// A missing path falls through to open, which then reports why it failed.
DbResult<Template> Template::loadFile(const QString &path)
{
    // A device (/dev/zero) never ends and a pipe may never be written: only files are read.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return DbError{QStringLiteral("无法读取模板文件 %1：不是一个普通文件。").arg(path), QString()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DbError{QStringLiteral("无法读取模板文件 %1：%2").arg(path, file.errorString()), QString()};
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (file.size() > maxBytes)
        return DbError{QStringLiteral("打印模板无法使用：模板文件 %1 有 %2 字节，超过了 %3 字节的上限。")
                           .arg(path)
                           .arg(file.size())
                           .arg(maxBytes),
                       QString()};
    // At most one byte more than the limit, should the file grow while it is read.
    const QByteArray bytes = file.read(maxBytes + 1);
    // Should the file have grown, the extra byte makes load's own size check refuse it.
    if (file.error() != QFileDevice::NoError)
        return DbError{QStringLiteral("无法读取模板文件 %1：%2").arg(path, file.errorString()), QString()};
    return load(bytes);
}

// Writes the same keys load reads. QJsonObject orders keys by name, so the output does not follow
// the order given here.
QByteArray Template::save() const
{
    const auto section = [](const TemplateSection &s) {
        QJsonArray texts;
        for (const TemplateText &t : s.texts)
            texts.append(QJsonObject{{"text", t.text},
                                     {"x", t.x},
                                     {"y", t.y},
                                     {"width", t.width},
                                     {"height", t.height},
                                     {"points", t.points},
                                     {"bold", t.bold},
                                     {"alignment", alignmentName(t.alignment)},
                                     {"frame", t.frame}});
        QJsonObject o{{"height", s.height}, {"texts", texts}};
        if (s.everyPage)
            o.insert("everyPage", true);
        return o;
    };
    QJsonArray fieldList, columnList;
    for (const TemplateField &f : fields)
        fieldList.append(QJsonObject{{"name", f.name}, {"type", f.type}});
    for (const TemplateColumn &c : columns) {
        QJsonObject o{{"heading", c.heading},
                      {"field", c.field},
                      {"width", c.width},
                      {"alignment", alignmentName(c.alignment)},
                      {"format", c.format}};
        if (!c.group.isEmpty())
            o.insert("group", c.group);
        if (c.repeat)
            o.insert("repeat", true);
        columnList.append(o);
    }
    // Orientation is written by name, from landscape(), never as the number PageSetup holds.
    QJsonObject pageObject{{"paper", paper},
                           {"orientation", page.landscape() ? "landscape" : "portrait"},
                           {"margins", QJsonObject{{"left", page.left},
                                                   {"right", page.right},
                                                   {"top", page.top},
                                                   {"bottom", page.bottom}}}};
    if (page.fitWidth)
        pageObject.insert("fitWidth", true);
    const QJsonObject root{
        {"format", QLatin1String(formatName)},
        {"version", version},
        {"title", title},
        {"page", pageObject},
        {"reportHeader", section(reportHeader)},
        {"reportFooter", section(reportFooter)},
        {"pageFooter", QJsonObject{{"text", pageFooter}}},
        {"fields", fieldList},
        {"columns", columnList},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The whole document is built by save() before anything is written.
DbStatus Template::saveFile(const QString &path) const
{
    return writeWholeFile(path, save());
}

} // namespace tallow
