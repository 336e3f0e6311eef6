// Creating the host's tables, views and starting rows in an empty database.
#pragma once

#include "../tallowreport_global.h"

#include "connection.h"

namespace tallow {

// Runs the schema, the views and the seed rows in one transaction.
TALLOW_CORE_EXPORT DbStatus createSchema(Connection &connection);

// The text of one of the backend's schema resources ("schema", "views", "seed").
TALLOW_CORE_EXPORT QString schemaResource(Backend backend, const QString &name);

} // namespace tallow
