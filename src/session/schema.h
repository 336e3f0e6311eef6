// Creating the host's tables, views and starting rows in an empty database.
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"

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

// Every book keeps the version of its schema: SQLite in PRAGMA user_version, the server in the
// one-row table t_GS_schemaVersion. 0 is a book made before versions were kept. The version this
// program makes and reads is the number of its migrations (db/<backend>/migrations/NNN-what.sql).
TALLOW_CORE_EXPORT int currentSchemaVersion();
// The book's version, read from the catalogue without failing a statement where there is none yet.
TALLOW_CORE_EXPORT DbResult<int> schemaVersion(Connection &connection);
// Writes the version (on the server the table is made where it is missing). Inside the caller's
// transaction where there is one.
TALLOW_CORE_EXPORT DbStatus setSchemaVersion(Connection &connection, int version);
// Why a book of that version may not be read: it is newer than this program.
TALLOW_CORE_EXPORT QString newerBookText(int version);
// Brings a book behind this program to its version in one transaction: each migration after the
// book's version, once, in order, then the component's own objects made again (the month ends'
// tables where missing, every trigger, every view, on the server every function). Nothing of the
// host's data is touched. A current book is left alone; a newer one is refused untouched; on the
// server a view of the host's that reads one of ours is refused by its name, as making ours again
// would drop it.
TALLOW_CORE_EXPORT DbStatus upgradeSchema(Connection &connection);

// The text of one of the backend's schema resources.
TALLOW_CORE_EXPORT QString schemaResource(Backend backend, const QString &name);

} // namespace tallow
