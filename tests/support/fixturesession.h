// A component session on a fixture database, as the host's settings would make it.
#pragma once

#include "fixturedb.h"
#include "memorysettingsstore.h"
#include "service/session.h"

#include <memory>

namespace tallow::test {

inline std::unique_ptr<Session> sessionOn(const FixtureDb &db)
{
    MemorySettingsStore store;
    store.setValue("TallowStock", "DBOperation", "DBConnectionString", db.connectionString());
    auto settings = SessionSettings::load(store);
    return settings ? std::make_unique<Session>(std::move(*settings)) : nullptr;
}

} // namespace tallow::test
