// A component session on a fixture database, as the host's settings would make it.
#pragma once

#include "criteria/criteria.h"
#include "fixturedb.h"
#include "memorysettingsstore.h"
#include "service/session.h"

#include <QStringList>

#include <memory>

namespace tallow::test {

inline std::unique_ptr<Session> sessionOn(const FixtureDb &db)
{
    MemorySettingsStore store;
    store.setValue("TallowStock", "DBOperation", "DBConnectionString", db.connectionString());
    auto settings = SessionSettings::load(store);
    return settings ? std::make_unique<Session>(std::move(*settings)) : nullptr;
}

// Criteria from "CONTROL=VALUE" texts, as the runner's --set takes them.
inline Criteria criteriaOf(const QStringList &sets)
{
    Criteria values;
    for (const QString &set : sets)
        values.set(set.section(u'=', 0, 0), set.section(u'=', 1));
    return values;
}

} // namespace tallow::test
