// One row of a coded drop-down list: the caption shown and the code kept as text.
#pragma once

#include <QString>

namespace tallow {

struct CodedItem
{
    QString caption;
    QString code;
};

} // namespace tallow
