// Creating the host's tables, views and starting rows in an empty database.
#pragma once

#include <tallowreport/global.h>

#include "connection.h"

namespace tallow {

// Runs the backend's schema parts in one transaction.
TALLOW_CORE_EXPORT DbStatus createSchema(Connection &connection);

// The backend's schema resources in the order they run: tables, views, seed rows,
// triggers, and on the server the procedures.
TALLOW_CORE_EXPORT QStringList schemaParts(Backend backend);

// Whether the database has the table, asked of the catalogue: a missing one fails no statement
// (on the server a failed statement would end the transaction it ran in).
TALLOW_CORE_EXPORT bool hasTable(Connection &connection, const QString &table);
// Whether the table has the column (any case), asked of the catalogue as hasTable does.
TALLOW_CORE_EXPORT bool hasColumn(Connection &connection, const QString &table, const QString &column);

// Whether the database has the month-end stock and money balances (databases
// made by earlier builds lack one or both).
TALLOW_CORE_EXPORT bool hasMonthEndBalances(Connection &connection);
// Adds what is missing to such a database in one transaction: the balances'
// tables, the triggers on the bill and money tables, the component's views
// made again, and on the server its procedures replaced. Nothing of the
// host's data is touched.
TALLOW_CORE_EXPORT DbStatus addMonthEndBalances(Connection &connection);

// The text of one of the backend's schema resources.
TALLOW_CORE_EXPORT QString schemaResource(Backend backend, const QString &name);

} // namespace tallow
