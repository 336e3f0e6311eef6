// The fields the condition grid offers, read from tblFindInfoentry2 for one
// condition set, with the picker class and component of each coded field.
#pragma once

#include <tallowreport/global.h>

#include "criteria/conditionrows.h"
#include "session/connection.h"

namespace tallow {

struct TALLOW_CORE_EXPORT ConditionField
{
    QString caption;     // fTitlename
    QString fieldName;   // fFieldName
    QString numType;     // fNumType: "1" numeric, "2" text, "3" date
    QString itemClassId; // fItemclassid: empty or "0" when the value is typed
    QString numberName;  // fNumberName: empty or "0": the picked code goes into the value
    QString itemType;    // fItemType of tblItemclass, "0" for the basic-information picker
};

class TALLOW_CORE_EXPORT ConditionCatalog
{
public:
    static constexpr int maxFields = 50;

    // Reads the catalogue; more than 50 fields is an error and nothing is kept.
    static DbResult<ConditionCatalog> read(Connection &connection, int conditionSetId);
    static QString query(int conditionSetId);

    // The fields offered, the first being "无" (none) with empty values.
    const QList<ConditionField> &fields() const { return m_fields; }
    // The field with this caption, or nullptr.
    const ConditionField *byCaption(const QString &caption) const;

    // Fills a row's hidden columns (3, 4, 8, 9, 10) from its caption and its
    // operator symbol (6) from its operator name, as choosing them in the grid does.
    void completeRow(ConditionRow &row) const;

private:
    QList<ConditionField> m_fields;
};

} // namespace tallow
