// The month-end stock balances (t_GS_stockBalance) that the stock reports start
// from, so that a report reads one month end and the movements after it
// instead of every movement since the books began.
#pragma once

#include "../tallowreport_global.h"

#include "connection.h"

namespace tallow {

// Makes the balances of every month end before the month of the latest stock
// bill, rebuilding from the first month a changed bill touched (as the bill
// tables' triggers marked it), and marks them current. Does nothing, without
// a write, when they are current. The reports stay right without it, only
// slower: month ends that are not current never count.
TALLOW_CORE_EXPORT DbStatus refreshStockBalances(Connection &connection);

// Refreshes the balances before a stock report reads them. A failure (a
// database opened read-only, another writer holding the lock) costs only
// speed, as the report then reads the movements the balances would have
// saved; it is logged, and the report goes on.
TALLOW_CORE_EXPORT void prepareStockBalances(Connection &connection);

} // namespace tallow
