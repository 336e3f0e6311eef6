// Column formats built from the session's decimal counts.
#pragma once

#include <tallowreport/global.h>

#include <QString>

namespace tallow {

// "#,###0." and one "#" per decimal; "#,###" for no decimals.
TALLOW_CORE_EXPORT QString quantityFormat(int decimals);
// "#,###." and one "#" per decimal; "#,###.######" for no decimals.
TALLOW_CORE_EXPORT QString priceFormat(int decimals);
// "#,###", then "." and one "#" per decimal when there are any.
TALLOW_CORE_EXPORT QString amountFormat(int decimals);

} // namespace tallow
