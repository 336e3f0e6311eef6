// Developer access to the database: query, call, schema.
#pragma once

#include "clicommon.h"

namespace tallow::cli {

int queryCommand(Args args);
int callCommand(Args args);
int schemaCommand(Args args);
int demoCommand(Args args);
int runCommand(Args args);
int templateCommand(Args args);

} // namespace tallow::cli
