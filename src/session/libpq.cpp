/*
 * Fills the libpq function table on the first call: loads the pq library at major version 5, then
 * resolves each listed function by its C name into the LibPq pointer of the same name. Later calls
 * get the same table, or the same error, without loading again.
 */
#include "session/libpq.h"

#include "session/librarytable.h"

namespace tallow {

const LibPq *libPq(QString *error)
{
    // The fill runs once, inside the static initialisation in LibraryTable::table; an empty
    // returned text gives the table, any other text gives nullptr and that text in *error.
    return LibraryTable::table<LibPq>(error, [](LibPq &api) {
        // Static, so the library stays loaded after the lambda returns and the resolved pointers
        // stay valid for the process.
        static LibraryTable library(
            QStringLiteral("pq"), 5,
            QStringLiteral("无法载入 PostgreSQL 客户端库 libpq.so.5（请安装 libpq5）：%1"),
            QStringLiteral("PostgreSQL 客户端库 libpq.so.5 中没有 %1：版本太旧。"));
        // After the first missing name every later resolve is skipped, so the error names that
        // first function and the rest stay null.
        library.resolve(api.PQcancel, "PQcancel");
        library.resolve(api.PQclear, "PQclear");
        library.resolve(api.PQcmdTuples, "PQcmdTuples");
        library.resolve(api.PQconnectdbParams, "PQconnectdbParams");
        library.resolve(api.PQconsumeInput, "PQconsumeInput");
        library.resolve(api.PQerrorMessage, "PQerrorMessage");
        library.resolve(api.PQexec, "PQexec");
        library.resolve(api.PQfinish, "PQfinish");
        library.resolve(api.PQfname, "PQfname");
        library.resolve(api.PQfreeCancel, "PQfreeCancel");
        library.resolve(api.PQfreemem, "PQfreemem");
        library.resolve(api.PQftype, "PQftype");
        library.resolve(api.PQgetCancel, "PQgetCancel");
        library.resolve(api.PQgetResult, "PQgetResult");
        library.resolve(api.PQgetisnull, "PQgetisnull");
        library.resolve(api.PQgetlength, "PQgetlength");
        library.resolve(api.PQgetvalue, "PQgetvalue");
        library.resolve(api.PQisBusy, "PQisBusy");
        library.resolve(api.PQnfields, "PQnfields");
        library.resolve(api.PQntuples, "PQntuples");
        library.resolve(api.PQparameterStatus, "PQparameterStatus");
        library.resolve(api.PQputCopyData, "PQputCopyData");
        library.resolve(api.PQputCopyEnd, "PQputCopyEnd");
        library.resolve(api.PQreset, "PQreset");
        library.resolve(api.PQresultErrorField, "PQresultErrorField");
        library.resolve(api.PQresultErrorMessage, "PQresultErrorMessage");
        library.resolve(api.PQresultStatus, "PQresultStatus");
        library.resolve(api.PQsendQuery, "PQsendQuery");
        library.resolve(api.PQsendQueryParams, "PQsendQueryParams");
        library.resolve(api.PQsetNoticeReceiver, "PQsetNoticeReceiver");
        library.resolve(api.PQsetSingleRowMode, "PQsetSingleRowMode");
        library.resolve(api.PQsocket, "PQsocket");
        library.resolve(api.PQstatus, "PQstatus");
        library.resolve(api.PQtransactionStatus, "PQtransactionStatus");
        library.resolve(api.PQunescapeBytea, "PQunescapeBytea");
        return library.error();
    });
}

} // namespace tallow
