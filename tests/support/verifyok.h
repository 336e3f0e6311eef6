// QVERIFY for results: when one failed, the test's message is its error,
// for a database result the driver's own text and the statement.
#pragma once

#include "session/dbresult.h"

#include <QTest>

namespace tallow::test {

inline QString failureText(const DbError &error)
{
    return error.statement.isEmpty() ? error.driverText
                                     : error.driverText + QStringLiteral("\n  in: ") + error.statement;
}
inline QString failureText(const QString &error)
{
    return error;
}
template <typename R> QString failureText(const R &result)
{
    return result ? QString() : failureText(result.error());
}

} // namespace tallow::test

// The result is evaluated once: a statement given here runs once.
#define TALLOW_VERIFY_OK(result)                                                                             \
    do {                                                                                                     \
        const auto &tallowVerified_ = (result);                                                              \
        QVERIFY2(bool(tallowVerified_), qPrintable(::tallow::test::failureText(tallowVerified_)));           \
    } while (false)
