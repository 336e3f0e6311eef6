// What the dialog tests start from: a clsReport on a fixture database, with a
// recording messenger and a scripted picker factory.
#pragma once

#include "fixturedb.h"
#include "memorysettingsstore.h"
#include "recordingmessenger.h"
#include "scriptedpicker.h"

// The component's class and what its accessors hand out: the session, the context and the dialogs.
#include "reports/inventory/goodsdetailfind.h"
#include "reports/inventory/goodssumfind.h"
#include "reports/inventory/inoutsumfind.h"
#include "reports/inventory/noticefind.h"
#include "reports/inventory/timestockfind.h"
#include "reports/money/moneyagefind.h"
#include "reports/money/moneyinfofind.h"
#include "reports/sales/customersalefind.h"
#include "reports/sales/salegetsfind.h"
#include "service/reportcontext.h"
#include "service/reportkey.h"
#include "service/session.h"

#include <tallowreport/clsreport.h>

#include <functional>

namespace tallow::test {

struct FixtureReport
{
    // settings: further session settings, written before the report reads them.
    explicit FixtureReport(const QString &fixture,
                           const std::function<void(MemorySettingsStore &)> &settings = {})
        : db(fixture)
    {
        if (!db.ok())
            return;
        MemorySettingsStore store;
        store.setValue("TallowStock", "DBOperation", "DBConnectionString", db.connectionString());
        if (settings)
            settings(store);
        report = clsReport::create(store, &error, messenger, pickers);
    }
    bool ok() const { return db.ok() && report; }

    FixtureDb db;
    std::shared_ptr<RecordingMessenger> messenger = std::make_shared<RecordingMessenger>();
    std::shared_ptr<ScriptedPickerFactory> pickers = std::make_shared<ScriptedPickerFactory>();
    QString error;
    std::unique_ptr<clsReport> report; // last, so it goes before the database
};

} // namespace tallow::test
