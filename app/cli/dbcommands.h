// The runner's commands, each with its --help text.
#pragma once

#include "clicommon.h"
#include "session/connection.h"

namespace tallow::cli {

int queryCommand(Args args);
int callCommand(Args args);
int schemaCommand(Args args);
int demoCommand(Args args);
int runCommand(Args args);
int templateCommand(Args args);
int upgradeCommand(Args args);
int userCommand(Args args);
int serveCommand(Args args);

// The book the options name (--connection, --database, TALLOW_CONNECTION).
DbResult<std::unique_ptr<Connection>> openFrom(Args &args);
// A database error on stderr, with its statement; the failure status.
int reportError(const DbError &e);

// What each command takes, for its --help.
QString queryUsage();
QString callUsage();
QString schemaUsage();
QString demoUsage();
QString runUsage();
QString upgradeUsage();
QString userUsage();
QString serveUsage();

} // namespace tallow::cli
