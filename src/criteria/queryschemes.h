// Saved query schemes of the condition grid (tblProject, tblProjectEntry).
// Ids come from the 'tblproject' counter of tblMaxNum, read and advanced in
// the same transaction that writes the scheme, which takes the write lock at
// once: two users saving at the same moment never share an id.
#pragma once

#include <tallowreport/global.h>

#include "criteria/conditionrows.h"
#include "session/connection.h"

namespace tallow {

struct TALLOW_CORE_EXPORT QueryScheme
{
    qint64 id = 0;
    QString name;
    bool isDefault = false;
};

namespace QuerySchemes {

inline const QString defaultName = QStringLiteral("默认方案");

// getProject: the schemes of a type, default first then by id. When there is
// none, the default scheme is created first.
TALLOW_CORE_EXPORT DbResult<QList<QueryScheme>> list(Connection &connection, int type);

// saveProject: a new scheme with the grid's rows; the name must not be empty.
TALLOW_CORE_EXPORT DbResult<qint64> save(Connection &connection, int type, const QString &name,
                                         bool isDefault, const QList<ConditionRow> &rows);

// getProjectInfoById: the rows of a scheme (index 0 is grid row 1). A scheme
// deleted meanwhile is an error, not an empty grid.
TALLOW_CORE_EXPORT DbResult<QList<ConditionRow>> load(Connection &connection, qint64 id, int type);

// deleteProject: the scheme and its rows, in one transaction.
TALLOW_CORE_EXPORT DbStatus remove(Connection &connection, qint64 id);

// The id of the first scheme of the type with this name.
TALLOW_CORE_EXPORT DbResult<std::optional<qint64>> findByName(Connection &connection, int type,
                                                              const QString &name);

} // namespace QuerySchemes

} // namespace tallow
