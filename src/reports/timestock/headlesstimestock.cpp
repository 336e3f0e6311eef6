/*
 * Runs stock on hand without a dialog, from declared control values and command-line options. The
 * normal form takes up to ten condition rows through fps1 cells and can load a saved scheme named
 * by --scheme beneath them. The embedded form takes the host's --condition text as it is. Both
 * forms take the batch tick and the order options. criteriaText builds the condition, run lays out
 * the grid and fills it with that condition plus the order clause, and facts gives the report type
 * id for the batch choice.
 */
#include "reports/timestock/headlesstimestock.h"

#include "criteria/conditioncatalog.h"
#include "criteria/queryschemes.h"

#include <QRegularExpression>

namespace tallow {

HeadlessTimeStock::HeadlessTimeStock(bool embedded)
    : m_embedded(embedded)
{
    // The condition cells are declared only when the condition is built here; the embedded form
    // uses the host's text instead.
    if (!embedded)
        declare({.name = QStringLiteral("fps1"),
                 .caption = QStringLiteral(
                     QT_TRANSLATE_NOOP("Report", "条件表格，行 1-10；列 1 与/或，2 字段（如 物料代码），"
                                                 "5 比较（如 包含、大于），7 值")),
                 .type = ControlType::GridCell,
                 .rows = 10,
                 .columns = 10,
                 .apply = [this](const QVariant &v) {
                     const QVariantList cell = v.toList();
                     // The value is (row, column, text) with a 1-based row: fps1 with 3, 7 and
                     // "01" sets m_rows[2].col[7] to "01".
                     m_rows[cell[0].toInt() - 1].col[size_t(cell[1].toInt())] = cell[2].toString();
                 }});
    // Until this control is applied, m_batch stays empty and batch() reads the ini setting.
    declare({.name = QStringLiteral("chkBatch"),
             .caption = QStringLiteral(QT_TRANSLATE_NOOP("Report", "按批次汇总")),
             .type = ControlType::Check,
             .byDefault = QStringLiteral("取 SetupInfo.ini"),
             .apply = [this](const QVariant &v) { m_batch = v.toBool(); }});
    declare({.name = QStringLiteral("Option3"),
             .caption = QStringLiteral(QT_TRANSLATE_NOOP("Report", "按物料排序")),
             .type = ControlType::Check,
             .byDefault = QStringLiteral("1"),
             .apply = [this](const QVariant &v) { setOrder(TimeStock::Order::ByItem, v.toBool()); }});
    declare({.name = QStringLiteral("Option4"),
             .caption = QStringLiteral(QT_TRANSLATE_NOOP("Report", "按仓库排序")),
             .type = ControlType::Check,
             .apply = [this](const QVariant &v) { setOrder(TimeStock::Order::ByStock, v.toBool()); }});
}

// A tick sets its order; an unticked box takes away only its own (a form sends every box, ticked or
// not: 按仓库排序 unticked leaves 按物料排序 as it was).
void HeadlessTimeStock::setOrder(TimeStock::Order order, bool ticked)
{
    if (ticked)
        m_order = order;
    else if (m_order == order)
        m_order = TimeStock::Order::None;
}

QStringList HeadlessTimeStock::optionHelp() const
{
    if (m_embedded)
        return {QStringLiteral("--condition TEXT  宿主给出的条件文本（以 \" and \" 开头）")};
    return {QStringLiteral("--scheme 名称  先载入保存的查询方案")};
}

std::optional<QString> HeadlessTimeStock::setOption(const QString &key, const QString &value)
{
    // A scheme is accepted only in the normal form and a condition only in the embedded form; any
    // other key, including the wrong form's, goes to the base class.
    if (key == QLatin1String("scheme") && !m_embedded) {
        m_scheme = value;
        return std::nullopt;
    }
    if (key == QLatin1String("condition") && m_embedded) {
        m_condition = value;
        return std::nullopt;
    }
    return HeadlessReport::setOption(key, value);
}

bool HeadlessTimeStock::batch(const Session &session) const
{
    // An explicit tick wins. Otherwise the ini in the application folder decides, and a missing
    // key counts as "0", not per batch.
    if (m_batch)
        return *m_batch;
    Profile profile;
    profile.setPath(Profile::pathInFolder(session.settings().gAppPath));
    return profile.get(TimeStock::iniSection, TimeStock::iniKey, QStringLiteral("0")) == QLatin1String("1");
}

DbResult<QString> HeadlessTimeStock::criteriaText(Session &session)
{
    // The host's text is returned as given, with none of the item-rights clause that
    // TimeStock::condition adds below.
    if (m_embedded)
        return m_condition;
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status().error();
    Connection &c = scope.connection();
    // Starts from the rows set by controls; a loaded scheme replaces them, and the cells that were
    // set are then laid back over it.
    QList<ConditionRow> rows = m_rows;
    if (!m_scheme.isEmpty()) {
        auto id = QuerySchemes::findByName(c, TimeStock::schemeType, m_scheme);
        if (!id)
            return id.error();
        // A zero id means no scheme of that name exists for this scheme type.
        if (!id.value())
            return DbError{QStringLiteral("没有名为“%1”的查询方案。").arg(m_scheme), QString()};
        auto loaded = QuerySchemes::load(c, **id, TimeStock::schemeType);
        if (!loaded)
            return loaded.error();
        rows = loaded.value();
        // The scheme may have fewer rows than m_rows' ten; padding it keeps the overlay in range.
        // For example, a 3-row scheme grows to 10 and row 5 of the command line lands in rows[4].
        rows.resize(std::max<qsizetype>(10, rows.size()));
        // Cells set on the command line go over the scheme's.
        for (int r = 0; r < m_rows.size(); ++r)
            for (int col = 1; col <= 10; ++col)
                if (!m_rows[r].col[size_t(col)].isEmpty())
                    rows[r].col[size_t(col)] = m_rows[r].col[size_t(col)];
    }
    auto catalog = ConditionCatalog::read(c, TimeStock::conditionSetId);
    if (!catalog)
        return catalog.error();
    for (int r = 0; r < rows.size(); ++r) {
        // Blank rows are skipped, so gaps between condition rows are allowed.
        if (rows[r].isEmpty())
            continue;
        // A field caption unknown to the catalog stops the run with its 1-based row number, rather
        // than reaching the SQL.
        if (!rows[r].col[2].isEmpty() && !catalog->byCaption(rows[r].col[2]))
            return DbError{
                QStringLiteral("条件第 %1 行的字段“%2”不在条件字段中。").arg(r + 1).arg(rows[r].col[2]),
                QString()};
        // Each remaining row goes through the catalog before buildSeekSQL turns the rows into
        // text.
        catalog->completeRow(rows[r]);
    }
    const SeekResult seek = buildSeekSQL(rows);
    if (!seek.error.isEmpty())
        return DbError{seek.error, QString()};
    // Closes the seek text with ")" and appends the login user's item rights.
    return TimeStock::condition(c, seek.text, session.settings().gLoginUserId);
}

RunFacts HeadlessTimeStock::facts(const Session &session) const
{
    // Per batch gives type 61, otherwise 60.
    return {.reportTypeId = TimeStock::reportTypeId(batch(session))};
}

DbStatus HeadlessTimeStock::run(Session &session, FlexGrid &grid)
{
    // The condition comes first, so a bad condition returns before the grid is touched.
    auto text = criteriaText(session);
    if (!text)
        return text.error();
    const bool perBatch = batch(session);
    TimeStock::setupGrid(grid, session.settings().intZeroNumber, session.settings().intPriceNumber, perBatch);
    // A fresh scope, since criteriaText's scope ended when it returned.
    ConnectionScope scope(session.db);
    if (!scope.ok())
        return scope.status();
    // The order clause follows the whole condition, including the rights clause. With ByItem the
    // text ends " order by fItemNumber,…,fbatchno"; with None nothing is added.
    return TimeStock::fill(scope.connection(), grid, text.value() + TimeStock::orderClause(m_order),
                           perBatch);
}

QString HeadlessTimeStock::criteriaLine() const
{
    if (m_embedded)
        return QStringLiteral("条件：") + m_condition.trimmed();
    // Uses only an explicit tick, not the ini, so an ini-only batch setting is not named in the
    // line.
    QString line = TimeStock::criteriaLine(m_rows, m_batch.value_or(false));
    if (!m_scheme.isEmpty())
        line += QStringLiteral("　方案：") + m_scheme;
    return line;
}

} // namespace tallow
