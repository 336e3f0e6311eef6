// The host's records of one item class, as the stand-in picker lists them.
#pragma once

#include <tallowreport/global.h>

#include "session/connection.h"

namespace tallow {

struct TALLOW_CORE_EXPORT BasicInfoRecord
{
    QString number; // fNumber, what a pick returns
    QString name;
    QString model; // items only
    QString unit;  // items only
};

// Records of the class in code order; an unknown class is an error naming it.
TALLOW_CORE_EXPORT DbResult<QList<BasicInfoRecord>> loadBasicInfo(Connection &connection, int itemClass);
// The class's name as the picker's title shows it (客户, 物料, ...).
TALLOW_CORE_EXPORT QString itemClassName(int itemClass);

} // namespace tallow
