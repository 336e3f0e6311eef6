/*
 * Reads the condition fields of one condition set and fills a condition row's hidden columns from
 * them. read() runs the text from query(), puts a "无" entry first and keeps the rows in fentryid
 * order. completeRow() finds the row's caption with byCaption() and turns its operator name into a
 * symbol.
 */
#include "criteria/conditioncatalog.h"

namespace tallow {

QString ConditionCatalog::query(int conditionSetId)
{
    // The set id is formatted as a number, so it needs no quoting; isnull makes fItemType 0 for a
    // class missing from tblItemclass.
    return QStringLiteral("select a.*,isnull(b.fItemType,0) as fItemType from tblFindInfoentry2 as a ") +
           QStringLiteral(" left outer join tblItemclass as b on a.fitemclassid=b.fitemclassid ") +
           QStringLiteral(" where a.ftypeid=") + QString::number(conditionSetId) +
           QStringLiteral(" order by a.fentryid");
}

DbResult<ConditionCatalog> ConditionCatalog::read(Connection &connection, int conditionSetId)
{
    auto rs = connection.query(query(conditionSetId));
    if (!rs)
        return rs.error();
    ConditionCatalog catalog;
    // With all values empty, this entry lets a row name no field, and completeRow then clears its
    // hidden columns.
    catalog.m_fields.append({QStringLiteral("无"), QString(), QString(), QString(), QString(), QString()});
    const int caption = rs->indexOf(u"fTitlename"), field = rs->indexOf(u"fFieldName"),
              type = rs->indexOf(u"fNumType"), itemClass = rs->indexOf(u"fItemclassid"),
              numberName = rs->indexOf(u"fNumberName"), itemType = rs->indexOf(u"fItemType");
    int count = 0;
    while (rs->next()) {
        if (rs->text(caption).isEmpty())
            continue; // rows without a caption are not offered
        // Only captioned rows count; the 51st ends the read, and the error carries the query text.
        if (++count > maxFields)
            return DbError{
                QStringLiteral(
                    "条件字段超过 %1 个（条件集 %2），多余的字段无法显示。请在 tblFindInfoentry2 中删减。")
                    .arg(maxFields)
                    .arg(conditionSetId),
                query(conditionSetId)};
        catalog.m_fields.append({rs->text(caption), rs->text(field), rs->text(type), rs->text(itemClass),
                                 rs->text(numberName), rs->text(itemType)});
    }
    if (rs->failed())
        return rs->error();
    return catalog;
}

const ConditionField *ConditionCatalog::byCaption(const QString &caption) const
{
    // The first matching caption wins; the pointer points into m_fields and stays valid while the
    // catalogue is unchanged.
    for (const ConditionField &f : m_fields)
        if (f.caption == caption)
            return &f;
    return nullptr;
}

void ConditionCatalog::completeRow(ConditionRow &row) const
{
    // The field name goes into the condition as SQL: it only ever comes from the catalogue,
    // never from a saved scheme's cells. A caption the catalogue no longer holds names no field.
    const ConditionField *f = byCaption(row.col[2]);
    row.col[3] = f ? f->fieldName : QString();
    row.col[4] = f ? f->numType : QString();
    row.col[8] = f ? f->itemClassId : QString();
    row.col[9] = f ? f->numberName : QString();
    row.col[10] = f ? f->itemType : QString();
    // Names and symbols are parallel lists for the row's type, so the name's position picks the
    // symbol; an unknown name leaves the symbol empty.
    const qsizetype i = ConditionOperators::names(row.col[4]).indexOf(row.col[5]);
    row.col[6] = i < 0 ? QString() : ConditionOperators::symbols(row.col[4]).at(i);
}

} // namespace tallow
