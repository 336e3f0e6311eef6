#include "libpq.h"

#include "librarytable.h"

namespace tallow {

namespace {

struct Loaded
{
    LibPq api{};
    QString error;
};

Loaded load()
{
    Loaded loaded;
    static LibraryTable library(
        QStringLiteral("pq"), 5,
        QStringLiteral("无法载入 PostgreSQL 客户端库 libpq.so.5（请安装 libpq5）：%1"),
        QStringLiteral("PostgreSQL 客户端库 libpq.so.5 中没有 %1：版本太旧。"));
    LibPq &api = loaded.api;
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
    library.resolve(api.PQsetSingleRowMode, "PQsetSingleRowMode");
    library.resolve(api.PQsocket, "PQsocket");
    library.resolve(api.PQstatus, "PQstatus");
    library.resolve(api.PQtransactionStatus, "PQtransactionStatus");
    library.resolve(api.PQunescapeBytea, "PQunescapeBytea");
    loaded.error = library.error();
    return loaded;
}

} // namespace

const LibPq *libPq(QString *error)
{
    static const Loaded loaded = load(); // made once, by whichever thread asks first
    if (!loaded.error.isEmpty()) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}

} // namespace tallow
