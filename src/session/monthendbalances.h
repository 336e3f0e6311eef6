// The month-end balances the period reports start from, so that a report reads
// one month end and the documents after it instead of every document since the
// books began: stock per item, warehouse, bin and batch (t_GS_stockBalance),
// and what each customer and supplier owes (t_GS_moneyBalance).
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"

#include <functional>

namespace tallow {

// Makes the balances of every month end before the month of the latest stock
// bill, rebuilding from the first month a changed bill touched (as the bill
// tables' triggers marked it), and marks them current. Does nothing, without
// a write, when they are current. The reports stay right without it, only
// slower: month ends that are not current never count.
TALLOW_CORE_EXPORT DbStatus refreshStockBalances(Connection &connection);
// The same for the money balances, from the money documents and opening amounts.
TALLOW_CORE_EXPORT DbStatus refreshMoneyBalances(Connection &connection);

// Refreshes the balances before a report reads them. A failure (a database
// opened read-only, another writer holding the lock) costs only speed, as the
// report then reads the documents the balances would have saved; it is logged,
// and the report goes on.
TALLOW_CORE_EXPORT void prepareStockBalances(Connection &connection);
TALLOW_CORE_EXPORT void prepareMoneyBalances(Connection &connection);

// For tests: called when a refresh has made the month ends and is about to publish them, the moment
// where another connection's commit makes them stale (the guards must then keep them unpublished).
// Empty: nothing is called.
TALLOW_CORE_EXPORT void setBeforePublishing(std::function<void()> hook);

} // namespace tallow
