// Creating the host's tables, views and starting rows in an empty database.
#pragma once

#include "../tallowreport_global.h"

#include "connection.h"

namespace tallow {

// Runs the backend's schema parts in one transaction.
TALLOW_CORE_EXPORT DbStatus createSchema(Connection &connection);

// The backend's schema resources in the order they run: tables, views, seed rows,
// triggers, and on the server the procedures.
TALLOW_CORE_EXPORT QStringList schemaParts(Backend backend);

// The text of one of the backend's schema resources.
TALLOW_CORE_EXPORT QString schemaResource(Backend backend, const QString &name);

} // namespace tallow
