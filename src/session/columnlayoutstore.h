// Column widths of the result grids, stored per window in t_GS_tableInfo:
// layout kind 1 is the user's, 0 the window's own default layout.
#pragma once

#include <tallowreport/global.h>

#include "controls/flexgrid.h"
#include "session/connection.h"

namespace tallow {

namespace ColumnLayout {
enum Kind : qint16
{
    Default = 0,
    User = 1
};

// Replaces the stored layout of that kind with the grid's widths, in one transaction.
TALLOW_CORE_EXPORT DbStatus saveWidth(Connection &connection, const QString &name, const FlexGrid &grid,
                                      qint16 kind);

// Applies the stored layout of that kind and gives true. With none stored the
// grid is left as it is, its widths are recorded as the default layout (in
// one transaction), and the result is false.
TALLOW_CORE_EXPORT DbResult<bool> getWidth(Connection &connection, const QString &name, FlexGrid &grid,
                                           qint16 kind);
} // namespace ColumnLayout

} // namespace tallow
