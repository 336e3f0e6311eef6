// Column formats built from the session's decimal counts.
#pragma once

#include <QString>

namespace tallow {

// "#,###0." and one "#" per decimal; "#,###" for no decimals.
QString quantityFormat(int decimals);
// "#,###." and one "#" per decimal; "#,###.######" for no decimals.
QString priceFormat(int decimals);
// "#,###", then "." and one "#" per decimal when there are any.
QString amountFormat(int decimals);

} // namespace tallow
