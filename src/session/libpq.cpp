#include "libpq.h"

#include <QLibrary>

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
    // Kept open for the life of the process, as a linked library would be.
    static QLibrary library(QStringLiteral("pq"), 5);
    if (!library.load()) {
        loaded.error = QStringLiteral("无法载入 PostgreSQL 客户端库 libpq.so.5（请安装 libpq5）：%1")
                           .arg(library.errorString());
        return loaded;
    }
    LibPq &api = loaded.api;
    auto resolve = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        if (!function && loaded.error.isEmpty())
            loaded.error = QStringLiteral("PostgreSQL 客户端库 libpq.so.5 中没有 %1：版本太旧。")
                               .arg(QString::fromLatin1(name));
    };
    resolve(api.PQcancel, "PQcancel");
    resolve(api.PQclear, "PQclear");
    resolve(api.PQcmdTuples, "PQcmdTuples");
    resolve(api.PQconnectdbParams, "PQconnectdbParams");
    resolve(api.PQconsumeInput, "PQconsumeInput");
    resolve(api.PQerrorMessage, "PQerrorMessage");
    resolve(api.PQexec, "PQexec");
    resolve(api.PQfinish, "PQfinish");
    resolve(api.PQfname, "PQfname");
    resolve(api.PQfreeCancel, "PQfreeCancel");
    resolve(api.PQfreemem, "PQfreemem");
    resolve(api.PQftype, "PQftype");
    resolve(api.PQgetCancel, "PQgetCancel");
    resolve(api.PQgetResult, "PQgetResult");
    resolve(api.PQgetisnull, "PQgetisnull");
    resolve(api.PQgetlength, "PQgetlength");
    resolve(api.PQgetvalue, "PQgetvalue");
    resolve(api.PQisBusy, "PQisBusy");
    resolve(api.PQnfields, "PQnfields");
    resolve(api.PQntuples, "PQntuples");
    resolve(api.PQparameterStatus, "PQparameterStatus");
    resolve(api.PQputCopyData, "PQputCopyData");
    resolve(api.PQputCopyEnd, "PQputCopyEnd");
    resolve(api.PQreset, "PQreset");
    resolve(api.PQresultErrorField, "PQresultErrorField");
    resolve(api.PQresultErrorMessage, "PQresultErrorMessage");
    resolve(api.PQresultStatus, "PQresultStatus");
    resolve(api.PQsendQuery, "PQsendQuery");
    resolve(api.PQsendQueryParams, "PQsendQueryParams");
    resolve(api.PQsetSingleRowMode, "PQsetSingleRowMode");
    resolve(api.PQsocket, "PQsocket");
    resolve(api.PQstatus, "PQstatus");
    resolve(api.PQtransactionStatus, "PQtransactionStatus");
    resolve(api.PQunescapeBytea, "PQunescapeBytea");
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
