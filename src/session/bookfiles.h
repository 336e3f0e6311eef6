// The files of an embedded book: the database file and the ones SQLite keeps beside it while it
// is open (the write-ahead log, its shared-memory index, the rollback journal). An output written
// over any of them would destroy the book being read.
#pragma once

#include <tallowreport/global.h>

#include <QString>

#include <optional>

namespace tallow {

// Why an output may not go to path: it is the SQLite book the connection string opens, or one of
// its companion files, known by file identity (a link, another spelling of the path) where the file
// exists and by its name where it does not yet. Nothing for any other path, and for a server book.
TALLOW_CORE_EXPORT std::optional<QString> outputOverBook(const QString &connectionString,
                                                         const QString &path);

} // namespace tallow
