// Results of the database layer: a value or an error that carries the
// driver's own text and the statement that failed. Only the user interface
// decides how an error is shown.
#pragma once

#include "session/result.h"

#include <QString>

namespace tallow {

struct DbError
{
    QString driverText; // the database's (or the layer's) own words
    QString statement;  // the statement or procedure call that failed, may be empty

    // The driver's text, as it came.
    QString description() const { return driverText; }
    // What a message box shows: our own texts as they are; a library's own
    // (English) words inside a Chinese sentence that says what failed.
    QString userText() const
    {
        for (QChar c : driverText)
            if (c.script() == QChar::Script_Han)
                return driverText;
        return QStringLiteral("数据库操作失败，数据库的报告是：%1").arg(driverText);
    }
};

using DbStatus = Status<DbError>;
template <typename T> using DbResult = Result<T, DbError>;

} // namespace tallow
