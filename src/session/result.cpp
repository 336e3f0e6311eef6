/*
 * Logs every misread of a Result or Status; the assert stops only debug builds.
 */
#include "session/result.h"

#include <QtGlobal>

namespace tallow::detail {

void resultMisuse(const char *what)
{
    qCritical("TallowReport: the program read %s", what);
    Q_ASSERT_X(false, "Result", what);
}

} // namespace tallow::detail
