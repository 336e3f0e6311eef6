// What the dialog tests start from: a clsReport on a fixture database, with a
// recording messenger and a scripted picker factory.
#pragma once

#include "fixturedb.h"
#include "memorysettingsstore.h"
#include "recordingmessenger.h"
#include "scriptedpicker.h"

// The component's class and what its accessors hand out: the session, the context and the dialogs.
#include "reports/customersales/widgets/customersalefind.h"
#include "reports/goodsdetail/widgets/goodsdetailfind.h"
#include "reports/goodssum/widgets/goodssumfind.h"
#include "reports/inoutsum/widgets/inoutsumfind.h"
#include "reports/money/widgets/moneyagefind.h"
#include "reports/money/widgets/moneyinfofind.h"
#include "reports/notice/widgets/noticefind.h"
#include "reports/salegets/widgets/salegetsfind.h"
#include "reports/timestock/widgets/timestockfind.h"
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
