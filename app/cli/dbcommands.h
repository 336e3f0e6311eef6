// The runner's commands, each with its --help text.
#pragma once

#include "clicommon.h"

namespace tallow::cli {

int queryCommand(Args args);
int callCommand(Args args);
int schemaCommand(Args args);
int demoCommand(Args args);
int runCommand(Args args);
int templateCommand(Args args);
int upgradeCommand(Args args);

// What each command takes, for its --help.
QString queryUsage();
QString callUsage();
QString schemaUsage();
QString demoUsage();
QString runUsage();
QString upgradeUsage();

} // namespace tallow::cli
