// Creating the host's tables, views and starting rows in an empty database.
#pragma once

#include "connection.h"

namespace tallow {

// Runs the schema, the views and the seed rows in one transaction.
DbStatus createSchema(Connection &connection);

// The text of one of the backend's schema resources ("schema", "views", "seed").
QString schemaResource(Backend backend, const QString &name);

} // namespace tallow
