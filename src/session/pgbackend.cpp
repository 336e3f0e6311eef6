#include "session/pgbackend.h"

#include "controls/numberformat.h"
#include "session/libpq.h"
#include "session/sqltext.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>

#include <cstdio>
#include <poll.h>

namespace tallow {

namespace {

// libpq's functions; every call but the first connection's follows an open connection,
// so the library is there.
const LibPq &pq()
{
    return *libPq(nullptr);
}

// Type oids of the numbers whose text is normalised (no trailing zeros, no exponent).
constexpr Oid float4Oid = 700, float8Oid = 701, numericOid = 1700, byteaOid = 17, int2Oid = 21, int4Oid = 23,
              int8Oid = 20;

QString serverError(PGconn *conn)
{
    return QString::fromUtf8(pq().PQerrorMessage(conn)).trimmed();
}

QString resultError(const PGresult *res)
{
    const QString text = QString::fromUtf8(pq().PQresultErrorMessage(res)).trimmed();
    // 57014: cancelled, here by the statement time limit the connection sets.
    if (qstrcmp(pq().PQresultErrorField(res, PG_DIAG_SQLSTATE), "57014") == 0)
        return QStringLiteral(
                   "查询超过了连接的时限（连接字符串的 Statement Timeout，秒），已被服务器取消：") +
               text;
    return text;
}

// Parameter values as libpq takes them: texts (null for SQL null), bytea as binary.
struct Params
{
    std::vector<QByteArray> storage;
    std::vector<const char *> values;
    std::vector<int> lengths;
    std::vector<int> formats;

    explicit Params(const QVariantList &list)
    {
        storage.reserve(size_t(list.size()));
        for (const QVariant &v : list) {
            int format = 0;
            QByteArray bytes;
            bool null = v.isNull();
            switch (v.typeId()) {
            case QMetaType::QDate:
                bytes = v.toDate().toString(Qt::ISODate).toUtf8();
                break;
            case QMetaType::QDateTime:
                bytes = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
                break;
            case QMetaType::Double:
                bytes = numberToText(v.toDouble()).toUtf8();
                break;
            case QMetaType::Bool:
                bytes = v.toBool() ? "1" : "0";
                break;
            case QMetaType::QByteArray:
                bytes = v.toByteArray();
                format = 1;
                break;
            default:
                bytes = v.toString().toUtf8();
                break;
            }
            storage.push_back(bytes);
            values.push_back(null ? nullptr : storage.back().constData());
            lengths.push_back(int(storage.back().size()));
            formats.push_back(format);
        }
    }
};

// How long the client waits for a server that says nothing more than its own
// statement time limit, where the server limits the statement (it would have
// cancelled by then): a stopped server process cannot answer, nor be timed out
// by its own clock.
constexpr qint64 clientMarginMs = 10000;
// After a cancel request, how long an answer may still take before the connection is given up.
constexpr qint64 cancelGraceMs = 3000;

void requestCancel(PGconn *conn)
{
    if (PGcancel *cancel = pq().PQgetCancel(conn)) {
        char error[256];
        (void)pq().PQcancel(cancel, error, int(sizeof error)); // a failed request: the statement runs on
        pq().PQfreeCancel(cancel);
    }
}

} // namespace

// Rows of one statement in single-row mode, or of a server cursor fetched in batches.
class PgCursor final : public Cursor
{
public:
    PgCursor(PgBackend &backend, QString sql, QString portal = QString(), bool ownsTransaction = false)
        : m_backend(backend)
        , m_conn(backend.m_conn)
        , m_generation(backend.m_generation)
        , m_sql(std::move(sql))
        , m_portal(std::move(portal))
        , m_ownsTransaction(ownsTransaction)
    {
        if (m_portal.isEmpty())
            m_backend.m_active = this;
    }

    // A new statement on the connection ends a row set still streaming: the
    // current row stays readable, the rest is dropped.
    void endEarly()
    {
        drain();
        m_streamEnded = true;
        release();
    }
    ~PgCursor() override
    {
        finish();
        pq().PQclear(m_current);
    }

    void setProgress(QueryProgress *progress) { m_progress = progress; }

    // Reads the first result so the columns are known before the first row.
    bool start()
    {
        if (!m_portal.isEmpty())
            return fetchBatch();
        m_current = nextResult();
        return !m_error;
    }

    bool next() override
    {
        if (m_done)
            return false;
        if (!m_portal.isEmpty()) {
            if (++m_row < pq().PQntuples(m_current))
                return true;
            if (m_batchEnded || !fetchBatch() || pq().PQntuples(m_current) == 0) {
                finish();
                return false;
            }
            m_row = 0;
            return true;
        }
        if (m_first) {
            m_first = false;
        } else if (m_streamEnded) {
            finish();
            return false;
        } else {
            pq().PQclear(m_current);
            m_current = nextResult();
        }
        if (m_current && pq().PQresultStatus(m_current) == PGRES_SINGLE_TUPLE)
            return true;
        finish();
        return false;
    }

    int columnCount() const override { return m_current ? pq().PQnfields(m_current) : 0; }
    QString columnName(int column) const override
    {
        return QString::fromUtf8(pq().PQfname(m_current, column));
    }
    bool isNull(int column) const override { return pq().PQgetisnull(m_current, row(), column); }
    QString text(int column) const override
    {
        QByteArray utf8;
        appendText(column, utf8);
        return QString::fromUtf8(utf8);
    }
    void appendText(int column, QByteArray &utf8) const override
    {
        if (isNull(column))
            return;
        const char *raw = pq().PQgetvalue(m_current, row(), column);
        const Oid type = pq().PQftype(m_current, column);
        if (type == float4Oid || type == float8Oid)
            return appendNumberText(utf8, QByteArray(raw).toDouble());
        QByteArrayView value(raw, pq().PQgetlength(m_current, row(), column));
        if (type == numericOid && value.contains('.')) { // the scale's trailing zeros are not the figure's
            while (value.endsWith('0'))
                value.chop(1);
            if (value.endsWith('.'))
                value.chop(1);
            if (value == "-0")
                value = "0";
        }
        utf8.append(value);
    }
    double number(int column) const override
    {
        return QByteArray(pq().PQgetvalue(m_current, row(), column)).toDouble();
    }
    // An exact number's text is mostly the cell's text already: it goes through as it is.
    void appendRounded(int column, int decimals, QByteArray &utf8) const override
    {
        const Oid type = pq().PQftype(m_current, column);
        if (type == numericOid || type == int2Oid || type == int4Oid || type == int8Oid) {
            const QByteArrayView value(pq().PQgetvalue(m_current, row(), column),
                                       pq().PQgetlength(m_current, row(), column));
            if (appendRoundedDecimal(utf8, value, decimals))
                return;
        }
        Cursor::appendRounded(column, decimals, utf8);
    }
    qint64 integer(int column) const override
    {
        const QByteArray raw(pq().PQgetvalue(m_current, row(), column));
        bool ok = false;
        const qint64 v = raw.toLongLong(&ok);
        return ok ? v : qint64(raw.toDouble());
    }
    QByteArray bytes(int column) const override
    {
        if (pq().PQftype(m_current, column) != byteaOid)
            return QByteArray(pq().PQgetvalue(m_current, row(), column),
                              pq().PQgetlength(m_current, row(), column));
        size_t length = 0;
        unsigned char *data = pq().PQunescapeBytea(
            reinterpret_cast<const unsigned char *>(pq().PQgetvalue(m_current, row(), column)), &length);
        QByteArray out(reinterpret_cast<const char *>(data), qsizetype(length));
        pq().PQfreemem(data);
        return out;
    }
    const std::optional<DbError> &error() const override { return m_error; }

private:
    int row() const { return m_portal.isEmpty() ? 0 : m_row; }

    // The server's words, or ours when the statement was stopped on request.
    DbError errorOf(PGresult *res) const
    {
        if (m_progress && m_progress->cancelled())
            return DbError{QueryProgress::cancelledText(), m_sql};
        return DbError{resultError(res), m_sql};
    }

    PGresult *nextResult()
    {
        PGresult *res = m_backend.nextResult(m_progress, m_error, m_sql);
        if (!res)
            return nullptr;
        const ExecStatusType st = pq().PQresultStatus(res);
        if (st != PGRES_SINGLE_TUPLE && st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            m_error = errorOf(res);
            pq().PQclear(res);
            drain();
            return nullptr;
        }
        return res;
    }

    bool fetchBatch()
    {
        pq().PQclear(m_current);
        const QByteArray fetch = "FETCH 2000 FROM \"" + m_portal.toUtf8() + "\"";
        m_current = m_backend.exec(m_progress, m_error, m_sql,
                                   [&] { return pq().PQsendQuery(m_conn, fetch.constData()); });
        if (m_error) {
            finish();
            return false;
        }
        if (pq().PQresultStatus(m_current) != PGRES_TUPLES_OK) {
            m_error = errorOf(m_current);
            finish();
            return false;
        }
        m_batchEnded = pq().PQntuples(m_current) < 2000;
        m_row = -1;
        return true;
    }

    void drain()
    {
        std::optional<DbError> lost;
        while (PGresult *r = m_backend.nextResult(nullptr, lost, m_sql))
            pq().PQclear(r);
        if (lost && !m_error)
            m_error = lost;
    }

    void release()
    {
        if (m_backend.m_active == this)
            m_backend.m_active = nullptr;
    }

    void finish()
    {
        if (m_done)
            return;
        m_done = true;
        release();
        if (m_generation != m_backend.m_generation)
            return; // the connection was made anew: its statements, portals and transaction are gone
        if (m_portal.isEmpty()) {
            drain();
        } else {
            std::optional<DbError> lost;
            const QByteArray close = "CLOSE \"" + m_portal.toUtf8() + "\"";
            pq().PQclear(m_backend.exec(nullptr, lost, m_sql,
                                        [&] { return pq().PQsendQuery(m_conn, close.constData()); }));
            if (m_ownsTransaction && m_generation == m_backend.m_generation)
                pq().PQclear(m_backend.exec(nullptr, lost, m_sql, [&] {
                    return pq().PQsendQuery(m_conn, m_error || lost ? "ROLLBACK" : "COMMIT");
                }));
            if (lost && !m_error)
                m_error = lost;
        }
    }

    QueryProgress *m_progress = nullptr; // told of waits; may stop the statement
    PgBackend &m_backend;
    PGconn *m_conn;
    quint64 m_generation; // of the connection the statement was sent on
    QString m_sql;
    QString m_portal;
    bool m_ownsTransaction;
    PGresult *m_current = nullptr;
    bool m_first = true;
    bool m_done = false;
    bool m_batchEnded = false;
    bool m_streamEnded = false;
    int m_row = -1;
    std::optional<DbError> m_error;
};

namespace {

class PgPrepared final : public PreparedStatement
{
public:
    PgPrepared(PgBackend &backend, QString sql)
        : m_backend(backend)
        , m_sql(std::move(sql))
    {}
    DbStatus execute(const QVariantList &params) override
    {
        auto r = m_backend.execute(m_sql, params);
        return r ? DbStatus::success() : DbStatus(r.error());
    }

private:
    PgBackend &m_backend;
    QString m_sql;
};

QString pgType(ParamType type)
{
    switch (type) {
    case ParamType::VarChar:
        return QStringLiteral("text");
    case ParamType::BigInt:
        return QStringLiteral("bigint");
    case ParamType::DateTime:
        return QStringLiteral("date");
    }
    return QStringLiteral("text");
}

} // namespace

DbResult<std::unique_ptr<DbBackend>> PgBackend::open(const ConnectionString &cs)
{
    auto pick = [&](std::initializer_list<const char *> keys) {
        for (const char *k : keys)
            if (cs.contains(QString::fromLatin1(k)))
                return cs.value(QString::fromLatin1(k)).toUtf8();
        return QByteArray();
    };
    const QByteArray host = pick({"server", "host", "data source"});
    const QByteArray port = pick({"port"});
    const QByteArray db = pick({"database", "initial catalog"});
    const QByteArray user = pick({"user id", "user", "uid", "username"});
    const QByteArray password = pick({"password", "pwd"});
    std::vector<const char *> keys, values;
    auto add = [&](const char *k, const QByteArray &v) {
        if (!v.isEmpty()) {
            keys.push_back(k);
            values.push_back(v.constData());
        }
    };
    add("host", host);
    add("port", port);
    add("dbname", db);
    add("user", user);
    add("password", password);
    add("client_encoding", QByteArrayLiteral("UTF8"));
    add("connect_timeout", QByteArrayLiteral("10"));
    // A server that stops answering is noticed instead of waited for forever.
    add("keepalives", QByteArrayLiteral("1"));
    add("keepalives_idle", QByteArrayLiteral("30"));
    add("keepalives_interval", QByteArrayLiteral("10"));
    add("keepalives_count", QByteArrayLiteral("6"));
    // Statement Timeout: seconds a statement may run, 300 unless the connection string says otherwise; 0: no
    // limit.
    const QByteArray timeoutText = pick({"statement timeout", "command timeout"});
    bool timeoutOk = true;
    const int timeout = timeoutText.isEmpty() ? 300 : timeoutText.trimmed().toInt(&timeoutOk);
    if (!timeoutOk || timeout < 0)
        return DbError{QStringLiteral("连接字符串中 Statement Timeout 的值“%1”不是秒数。")
                           .arg(QString::fromUtf8(timeoutText)),
                       QString()};
    keys.push_back(nullptr);
    values.push_back(nullptr);
    QString missing;
    if (!libPq(&missing))
        return DbError{missing, QString()};
    PGconn *conn = pq().PQconnectdbParams(keys.data(), values.data(), 0);
    if (pq().PQstatus(conn) != CONNECTION_OK) {
        DbError err{QStringLiteral("无法连接 PostgreSQL 数据库：%1").arg(serverError(conn)), QString()};
        pq().PQfinish(conn);
        return err;
    }
    std::unique_ptr<PgBackend> backend(new PgBackend(conn, qint64(timeout) * 1000));
    if (auto problem = backend->setUp())
        return *problem;
    return std::unique_ptr<DbBackend>(std::move(backend));
}

PgBackend::PgBackend(pg_conn *conn, qint64 timeoutMs)
    : m_conn(conn)
    , m_timeoutMs(timeoutMs)
{}

// The server's notices (a table that does not exist, skipping) are not for the clerk; its
// warnings go to the standard error as libpq would print them.
static void passWarnings(void *, const PGresult *res)
{
    if (qstrcmp(pq().PQresultErrorField(res, PG_DIAG_SEVERITY_NONLOCALIZED), "WARNING") == 0)
        std::fputs(pq().PQresultErrorMessage(res), stderr);
}

std::optional<DbError> PgBackend::setUp()
{
    // Every literal the component writes doubles its quotes and nothing else: a server
    // that reads backslashes in literals (standard_conforming_strings off) must not see it.
    // Only settings a transaction-pooling pgbouncer keeps for each client are made for the
    // session; the statement time limit is set in each transaction (beginStatement), and
    // notices are left out here rather than by client_min_messages, which would stay on a
    // server connection that the pool hands to another client next.
    pq().PQsetNoticeReceiver(m_conn, passWarnings, nullptr);
    const QByteArray setup = "SET datestyle = ISO; SET standard_conforming_strings = on";
    PGresult *res = pq().PQexec(m_conn, setup.constData());
    const bool ok = pq().PQresultStatus(res) == PGRES_COMMAND_OK;
    const QString why = resultError(res);
    pq().PQclear(res);
    if (!ok)
        return DbError{QStringLiteral("无法设置 PostgreSQL 连接：%1").arg(why), QString::fromUtf8(setup)};
    if (qstrcmp(pq().PQparameterStatus(m_conn, "standard_conforming_strings"), "on") != 0)
        return DbError{QStringLiteral("PostgreSQL 服务器不接受 standard_conforming_strings = on，"
                                      "字符串中的反斜杠无法安全传递，不使用这个连接。"),
                       QString::fromUtf8(setup)};
    return std::nullopt;
}

QByteArray PgBackend::beginStatement() const
{
    return "BEGIN; SET LOCAL statement_timeout = " + QByteArray::number(m_timeoutMs);
}

void PgBackend::noteSending()
{
    if (m_timeoutMs == 0)
        m_clientLimitMs = -1;
    else if (pq().PQtransactionStatus(m_conn) == PQTRANS_INTRANS)
        m_clientLimitMs = m_timeoutMs + clientMarginMs;
    else
        m_clientLimitMs = m_timeoutMs; // outside a transaction the server has no limit of ours
}

bool PgBackend::awaitResult(QueryProgress *progress)
{
    const bool listening = progress && progress->active();
    const qint64 limit = m_clientLimitMs;
    if (!listening && limit < 0)
        return true;      // PQgetResult waits as usual
    QElapsedTimer silent; // since the server last said something
    silent.start();
    qint64 cancelSentAt = -1;
    while (pq().PQisBusy(m_conn)) {
        pollfd fd{pq().PQsocket(m_conn), POLLIN, 0};
        if (::poll(&fd, 1, 50) > 0)
            silent.restart();
        if (!pq().PQconsumeInput(m_conn))
            return true; // the connection's error comes with the result
        if (cancelSentAt < 0 && listening && !progress->tick()) {
            requestCancel(m_conn);
            cancelSentAt = silent.elapsed();
        }
        if (limit >= 0 && cancelSentAt < 0 && silent.elapsed() > limit) {
            requestCancel(m_conn);
            cancelSentAt = silent.elapsed();
        }
        if (limit >= 0 && silent.elapsed() > limit + cancelGraceMs)
            return false;
    }
    return true;
}

DbError PgBackend::giveUp(const QString &statement)
{
    const qint64 waited = (m_clientLimitMs + cancelGraceMs) / 1000;
    // The statement's replies may still be on their way: the connection is made anew.
    m_active = nullptr;
    ++m_generation;
    pq().PQreset(m_conn);
    QString after;
    if (pq().PQstatus(m_conn) != CONNECTION_OK)
        after = QStringLiteral("重新连接也失败了：%1").arg(serverError(m_conn));
    else if (auto problem = setUp())
        after = QStringLiteral("重新连接后无法设置连接：%1").arg(problem->description());
    else
        after = QStringLiteral("连接已重新建立，可以再试。");
    return DbError{
        QStringLiteral("PostgreSQL 服务器 %1 秒没有回答（连接字符串的 Statement Timeout 为 %2 秒），"
                       "已放弃这条语句；%3")
            .arg(waited)
            .arg(m_timeoutMs / 1000)
            .arg(after),
        statement};
}

PGresult *PgBackend::nextResult(QueryProgress *progress, std::optional<DbError> &lost,
                                const QString &statement)
{
    if (!awaitResult(progress)) {
        lost = giveUp(statement);
        return nullptr;
    }
    return pq().PQgetResult(m_conn);
}

PGresult *PgBackend::exec(QueryProgress *progress, std::optional<DbError> &lost, const QString &statement,
                          const std::function<int()> &send)
{
    noteSending();
    if (!send()) {
        lost = DbError{serverError(m_conn), statement};
        return nullptr;
    }
    PGresult *last = nullptr;
    while (PGresult *r = nextResult(progress, lost, statement)) { // every result, then the end
        pq().PQclear(last);
        last = r;
    }
    if (lost) {
        pq().PQclear(last);
        return nullptr;
    }
    return last;
}

PgBackend::~PgBackend()
{
    endActive();
    pq().PQfinish(m_conn);
}

QString PgBackend::numberPlaceholders(const QString &sql)
{
    QString out;
    int n = 0;
    forEachSqlSegment(sql, [&](QStringView segment, bool literal) {
        if (literal) {
            out += segment;
            return;
        }
        for (QChar c : segment) {
            if (c == u'?')
                out += u'$' + QString::number(++n);
            else
                out += c;
        }
    });
    return out;
}

void PgBackend::endActive()
{
    if (m_active)
        m_active->endEarly();
}

DbResult<std::unique_ptr<Cursor>> PgBackend::query(const QString &sql, const QVariantList &params)
{
    endActive();
    const QByteArray text = numberPlaceholders(sql).toUtf8();
    Params p(params);
    noteSending();
    if (!pq().PQsendQueryParams(m_conn, text.constData(), int(params.size()), nullptr, p.values.data(),
                                p.lengths.data(), p.formats.data(), 0))
        return DbError{serverError(m_conn), sql};
    pq().PQsetSingleRowMode(m_conn);
    auto cursor = std::make_unique<PgCursor>(*this, sql);
    cursor->setProgress(m_progress);
    if (!cursor->start())
        return *cursor->error();
    return std::unique_ptr<Cursor>(std::move(cursor));
}

DbResult<qint64> PgBackend::execute(const QString &sql, const QVariantList &params)
{
    endActive();
    const QByteArray text = numberPlaceholders(sql).toUtf8();
    Params p(params);
    std::optional<DbError> lost;
    PGresult *res = exec(nullptr, lost, sql, [&] {
        return pq().PQsendQueryParams(m_conn, text.constData(), int(params.size()), nullptr, p.values.data(),
                                      p.lengths.data(), p.formats.data(), 0);
    });
    if (lost)
        return *lost;
    const ExecStatusType st = pq().PQresultStatus(res);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        DbError err{resultError(res), sql};
        pq().PQclear(res);
        return err;
    }
    const qint64 changed = QByteArray(pq().PQcmdTuples(res)).toLongLong();
    pq().PQclear(res);
    return changed;
}

DbStatus PgBackend::executeScript(const QString &sql)
{
    endActive();
    const QByteArray text = sql.toUtf8();
    std::optional<DbError> lost;
    PGresult *res =
        exec(nullptr, lost, sql.left(2000), [&] { return pq().PQsendQuery(m_conn, text.constData()); });
    if (lost)
        return *lost;
    const ExecStatusType st = pq().PQresultStatus(res);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        DbError err{resultError(res), sql.left(2000)};
        pq().PQclear(res);
        return err;
    }
    pq().PQclear(res);
    return DbStatus::success();
}

DbStatus PgBackend::copyRows(const QString &table, const QStringList &columns, const QVariantList &values)
{
    endActive();
    const QString sql = QStringLiteral("copy %1 (%2) from stdin").arg(table, columns.join(u','));
    PGresult *res = pq().PQexec(m_conn, sql.toUtf8().constData());
    if (pq().PQresultStatus(res) != PGRES_COPY_IN) {
        DbError err{res ? resultError(res) : serverError(m_conn), sql};
        pq().PQclear(res);
        return err;
    }
    pq().PQclear(res);
    // COPY's text form: tab between values, newline after a row, \N for null, backslash escapes.
    const Params params(values);
    QByteArray data;
    data.reserve(qsizetype(values.size()) * 12);
    const size_t perRow = size_t(std::max<qsizetype>(1, columns.size()));
    for (size_t i = 0; i < params.values.size(); ++i) {
        if (!params.values[i]) {
            data += "\\N";
        } else if (params.formats[i] == 1) { // bytes: bytea's hex form, its backslash escaped
            data += "\\\\x" + params.storage[i].toHex();
        } else {
            for (char c : params.storage[i]) {
                switch (c) {
                case '\\':
                    data += "\\\\";
                    break;
                case '\t':
                    data += "\\t";
                    break;
                case '\n':
                    data += "\\n";
                    break;
                case '\r':
                    data += "\\r";
                    break;
                default:
                    data += c;
                }
            }
        }
        data += (i + 1) % perRow == 0 ? '\n' : '\t';
    }
    const bool sent = pq().PQputCopyData(m_conn, data.constData(), int(data.size())) == 1;
    if (pq().PQputCopyEnd(m_conn, sent ? nullptr : "the rows could not be sent") != 1 || !sent)
        return DbError{serverError(m_conn), sql};
    DbStatus status = DbStatus::success();
    while ((res = pq().PQgetResult(m_conn))) {
        if (pq().PQresultStatus(res) != PGRES_COMMAND_OK && status)
            status = DbError{resultError(res), sql};
        pq().PQclear(res);
    }
    return status;
}

DbResult<std::unique_ptr<PreparedStatement>> PgBackend::prepare(const QString &sql)
{
    return std::unique_ptr<PreparedStatement>(new PgPrepared(*this, sql));
}

DbStatus PgBackend::begin(TransactionStart start)
{
    // Writers queue on the counter table, as SQLite's writers queue on the file:
    // an id read inside a transaction cannot be read by another writer meanwhile.
    // NoWait takes no such lock, and any lock it needs later it waits for briefly or not at all.
    const DbStatus st = executeScript(
        QString::fromLatin1(beginStatement()) +
        (start == TransactionStart::Writer
             ? QStringLiteral("; DO $$ BEGIN IF to_regclass('tblmaxnum') IS NOT NULL THEN "
                              "LOCK TABLE tblMaxNum IN SHARE ROW EXCLUSIVE MODE; END IF; END $$")
             : QStringLiteral("; SET LOCAL lock_timeout = '200ms'")));
    // A failed lock (a server in recovery refuses LOCK TABLE) leaves no aborted transaction behind.
    if (!st && pq().PQtransactionStatus(m_conn) != PQTRANS_IDLE)
        (void)executeScript(QStringLiteral("ROLLBACK"));
    return st;
}

bool PgBackend::readOnly()
{
    endActive();
    std::optional<DbError> lost;
    PGresult *res = exec(nullptr, lost, QString(), [&] {
        return pq().PQsendQuery(
            m_conn, "select pg_is_in_recovery() or current_setting('transaction_read_only') = 'on'");
    });
    const bool readOnly = res && pq().PQresultStatus(res) == PGRES_TUPLES_OK && pq().PQntuples(res) == 1 &&
                          qstrcmp(pq().PQgetvalue(res, 0, 0), "t") == 0;
    pq().PQclear(res);
    return readOnly;
}

DbStatus PgBackend::commit()
{
    return executeScript(QStringLiteral("COMMIT"));
}

DbStatus PgBackend::rollback()
{
    return executeScript(QStringLiteral("ROLLBACK"));
}

DbResult<std::unique_ptr<Cursor>> PgBackend::callProcedure(const QString &name,
                                                           const QList<ProcedureParameter> &params)
{
    // The function opens a cursor and returns its name; the rows are fetched from it.
    QStringList args;
    QVariantList values;
    const Dialect dialect(Backend::PostgreSql);
    for (int i = 0; i < params.size(); ++i) {
        args << QStringLiteral("$%1::%2").arg(i + 1).arg(pgType(params[i].type));
        QVariant v = params[i].value;
        if (params[i].type == ParamType::VarChar)
            v = dialect.rewrite(v.toString()); // condition texts are SQL in the host's idiom
        else if (params[i].type == ParamType::DateTime)
            v = v.toDate();
        values << v;
    }
    const QString call = QStringLiteral("select %1(%2)").arg(name, args.join(u','));
    endActive();
    const QString shown = QStringLiteral("exec %1").arg(name);
    const bool ownsTransaction = pq().PQtransactionStatus(m_conn) == PQTRANS_IDLE;
    std::optional<DbError> lost;
    if (ownsTransaction) {
        const QByteArray begin = beginStatement();
        pq().PQclear(exec(nullptr, lost, shown, [&] { return pq().PQsendQuery(m_conn, begin.constData()); }));
    }
    if (lost)
        return *lost;
    const QByteArray text = call.toUtf8();
    Params p(values);
    PGresult *res = exec(nullptr, lost, shown, [&] {
        return pq().PQsendQueryParams(m_conn, text.constData(), int(values.size()), nullptr, p.values.data(),
                                      p.lengths.data(), p.formats.data(), 0);
    });
    if (lost)
        return *lost;
    if (pq().PQresultStatus(res) != PGRES_TUPLES_OK || pq().PQntuples(res) != 1) {
        DbError err{resultError(res), shown};
        if (err.driverText.isEmpty())
            err.driverText = QStringLiteral("过程 %1 没有返回结果集。").arg(name);
        pq().PQclear(res);
        if (ownsTransaction)
            pq().PQclear(exec(nullptr, lost, shown, [&] { return pq().PQsendQuery(m_conn, "ROLLBACK"); }));
        return err;
    }
    const QString cursorName = QString::fromUtf8(pq().PQgetvalue(res, 0, 0));
    pq().PQclear(res);
    auto cursor = std::make_unique<PgCursor>(*this, shown, cursorName, ownsTransaction);
    cursor->setProgress(m_progress);
    if (!cursor->start())
        return *cursor->error();
    return std::unique_ptr<Cursor>(std::move(cursor));
}

} // namespace tallow
