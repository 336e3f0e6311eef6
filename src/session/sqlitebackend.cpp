#include "session/sqlitebackend.h"

#include "controls/bytes.h"
#include "controls/numberformat.h"
#include "session/sqliteprocedures.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

namespace tallow {

namespace {

// TALLOW_TRACE_SQL: 0 no trace, 1 each statement's first 300 bytes, 2 whole statements.
const int traceLevel = qEnvironmentVariableIntValue("TALLOW_TRACE_SQL");

// Nothing here asks SQLite how much memory it holds, and counting it takes a lock around every
// allocation the engine makes: a tenth of a large sort's time. Set before the first connection opens.
void configureEngineOnce()
{
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(configured)
}

// A sort keeps this much in memory before it spills to temporary files (SQLite's default is 2 MiB,
// where a year's sales detail spills several times over); the page cache may grow as far.
constexpr const char *cacheSize = "pragma cache_size=-8192;";

int traceStatement(unsigned, void *, void *statement, void *nanoseconds)
{
    char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    const QByteArray text = QByteArray(sql ? sql : "").simplified();
    fprintf(stderr, "[sql %.3f ms] %s\n", double(*static_cast<qint64 *>(nanoseconds)) / 1e6,
            (traceLevel > 1 ? text : text.left(300)).constData());
    sqlite3_free(sql);
    return 0;
}

QString utf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

// A text as like compares it: each code point lower-cased on its own, as the server folds (İ is i,
// where a whole-string lower-casing makes it i and a combining dot), and a NUL, which would end the
// C string SQLite's matcher reads, as a code point no text holds.
QByteArray likeFolded(const char *text, int bytes)
{
    QList<uint> points = QString::fromUtf8(text, bytes).toUcs4();
    for (uint &point : points) {
        if (point == 0) {
            point = 0x10FFFFu;
            continue;
        }
        const char32_t lower = QChar::toLower(char32_t(point));
        if (lower != point || !QChar::isUpper(char32_t(point))) {
            point = lower;
            continue;
        }
        // A capital whose lower case is more than one code point (İ: i and a combining dot), which
        // QChar leaves as it is: its first, as the server's one-to-one folding gives. Only such
        // capitals come here, not every Chinese character of the text.
        const char32_t one = char32_t(point);
        point = QString::fromUcs4(&one, 1).toLower().toUcs4().value(0, point);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size()).toUtf8();
}

// like(pattern, text[, escape]) as the server compares: case folded in every script
// (SQLite's own folds ASCII only, so 'δ3MM' would not match 'Δ3mm'), and with no
// limit on the pattern's length (SQLite's own refuses 50,000 characters as too complex).
void unicodeLike(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    const auto *pattern = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int patternBytes = sqlite3_value_bytes(argv[0]);
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    const int textBytes = sqlite3_value_bytes(argv[1]);
    if (!pattern || !text)
        return; // null
    unsigned escape = 0;
    if (argc == 3) {
        const auto *e = reinterpret_cast<const char *>(sqlite3_value_text(argv[2]));
        if (!e)
            return;
        const QString escapeText = QString::fromUtf8(e, sqlite3_value_bytes(argv[2]));
        if (escapeText.toUcs4().size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = escapeText.toUcs4().first();
    }
    const auto ascii = [](const char *s, int n) {
        for (int i = 0; i < n; ++i)
            if (static_cast<unsigned char>(s[i]) >= 0x80 || s[i] == 0)
                return false;
        return true;
    };
    if (ascii(pattern, patternBytes) && ascii(text, textBytes)) {
        sqlite3_result_int(context, sqlite3_strlike(pattern, text, escape) == 0);
        return;
    }
    const QByteArray foldedPattern = likeFolded(pattern, patternBytes);
    const QByteArray foldedText = likeFolded(text, textBytes);
    sqlite3_result_int(context,
                       sqlite3_strlike(foldedPattern.constData(), foldedText.constData(), escape) == 0);
}

class SqliteCursor final : public Cursor
{
public:
    SqliteCursor(sqlite3 *db, sqlite3_stmt *stmt, QString sql)
        : m_db(db)
        , m_stmt(stmt)
        , m_sql(std::move(sql))
    {}
    ~SqliteCursor() override { sqlite3_finalize(m_stmt); }

    bool next() override
    {
        if (m_done)
            return false;
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        m_done = true;
        if (rc == SQLITE_INTERRUPT)
            m_error = DbError{QueryProgress::cancelledText(), m_sql};
        else if (rc != SQLITE_DONE)
            m_error = DbError{utf8(sqlite3_errmsg(m_db)), m_sql};
        return false;
    }
    int columnCount() const override { return sqlite3_column_count(m_stmt); }
    QString columnName(int column) const override { return utf8(sqlite3_column_name(m_stmt, column)); }
    bool isNull(int column) const override { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    QString text(int column) const override
    {
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_NULL:
            return QString();
        case SQLITE_INTEGER:
            return QString::number(sqlite3_column_int64(m_stmt, column));
        case SQLITE_FLOAT:
            return numberToText(sqlite3_column_double(m_stmt, column));
        default: {
            const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
            return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
        }
        }
    }
    void appendText(int column, QByteArray &utf8) const override
    {
        switch (sqlite3_column_type(m_stmt, column)) {
        case SQLITE_NULL:
            return;
        case SQLITE_INTEGER:
            return appendNumberText(utf8, qint64(sqlite3_column_int64(m_stmt, column)));
        case SQLITE_FLOAT:
            return appendNumberText(utf8, sqlite3_column_double(m_stmt, column));
        default:
            appendBytes(utf8, reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column)),
                        sqlite3_column_bytes(m_stmt, column));
        }
    }
    double number(int column) const override { return sqlite3_column_double(m_stmt, column); }
    qint64 integer(int column) const override { return sqlite3_column_int64(m_stmt, column); }
    QByteArray bytes(int column) const override
    {
        const void *data = sqlite3_column_blob(m_stmt, column);
        return QByteArray(static_cast<const char *>(data), sqlite3_column_bytes(m_stmt, column));
    }
    const std::optional<DbError> &error() const override { return m_error; }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
    QString m_sql;
    bool m_done = false;
    std::optional<DbError> m_error;
};

int bindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QDate:
        return sqlite3_bind_text(stmt, index, value.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                                 SQLITE_TRANSIENT);
    case QMetaType::QDateTime:
        return sqlite3_bind_text(
            stmt, index,
            value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8().constData(), -1,
            SQLITE_TRANSIENT);
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

class SqlitePrepared final : public PreparedStatement
{
public:
    SqlitePrepared(sqlite3 *db, sqlite3_stmt *stmt, QString sql)
        : m_db(db)
        , m_stmt(stmt)
        , m_sql(std::move(sql))
    {}
    ~SqlitePrepared() override { sqlite3_finalize(m_stmt); }

    DbStatus execute(const QVariantList &params) override
    {
        sqlite3_reset(m_stmt);
        for (int i = 0; i < params.size(); ++i) {
            if (bindValue(m_stmt, i + 1, params[i]) != SQLITE_OK)
                return DbError{utf8(sqlite3_errmsg(m_db)), m_sql};
        }
        int rc;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            return DbError{utf8(sqlite3_errmsg(m_db)), m_sql};
        return DbStatus::success();
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
    QString m_sql;
};

} // namespace

DbResult<std::unique_ptr<DbBackend>> SqliteBackend::open(const QString &path, OpenMode mode)
{
    const QFileInfo file(path);
    if (mode == OpenMode::ExistingOnly && !file.exists())
        return DbError{QStringLiteral("数据库文件不存在：%1").arg(path), QString()};
    // SQLite would take a zero-length file for a new, empty database and fail later with "no such table".
    if (mode == OpenMode::ExistingOnly && file.isFile() && file.size() == 0)
        return DbError{QStringLiteral("%1 是空文件（0 字节），不是 SQLite 数据库。").arg(path), QString()};
    const bool creating = !file.exists() || file.size() == 0;
    configureEngineOnce();
    sqlite3 *db = nullptr;
    // A file the user may only read is opened read-only: reports work, and a write says the database is
    // read-only.
    int flags = (file.exists() && !file.isWritable() ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                SQLITE_OPEN_NOMUTEX;
    if (mode == OpenMode::CreateIfMissing)
        flags |= SQLITE_OPEN_CREATE;
    // A database in WAL mode is read through its shared-memory file beside it; in a folder nobody may
    // write, where that file cannot be made, a file no one can write is opened as immutable instead.
    const auto openAs = [&](const QByteArray &name, int openFlags) -> DbStatus {
        const int rc = sqlite3_open_v2(name.constData(), &db, openFlags, nullptr);
        if (rc != SQLITE_OK) {
            DbError err{QStringLiteral("无法打开数据库文件 %1：%2").arg(path, utf8(sqlite3_errmsg(db))),
                        QString()};
            sqlite3_close(db);
            db = nullptr;
            return err;
        }
        sqlite3_busy_timeout(db, busyTimeoutMs);
        sqlite3_extended_result_codes(db, 0);
        // Each statement, when it ends, with the time it took, on standard error.
        if (traceLevel > 0)
            sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, traceStatement, nullptr);
        for (int args : {2, 3})
            sqlite3_create_function(db, "like", args, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                    nullptr, unicodeLike, nullptr, nullptr);
        // Reading the schema is what tells a database from any other file. The journal
        // mode is chosen when the database is made and kept in the file: an existing
        // file is not rewritten only because it was opened.
        char *message = nullptr;
        const QByteArray check = QByteArray("select count(*) from sqlite_master;") + cacheSize +
                                 (creating ? "pragma journal_mode=wal;" : "");
        if (const int checked = sqlite3_exec(db, check.constData(), nullptr, nullptr, &message);
            checked != SQLITE_OK) {
            // Only a file that is not a database is called one; a full disk or an unreadable file says so.
            const bool notADatabase = checked == SQLITE_NOTADB || checked == SQLITE_CORRUPT;
            DbError err{(notADatabase ? QStringLiteral("%1 不是可用的 SQLite 数据库：%2")
                                      : QStringLiteral("无法打开数据库文件 %1：%2"))
                            .arg(path, utf8(message)),
                        QString()};
            sqlite3_free(message);
            sqlite3_close(db);
            db = nullptr;
            return err;
        }
        return DbStatus::success();
    };
    DbStatus opened = openAs(path.toUtf8(), flags);
    if (!opened && (flags & SQLITE_OPEN_READONLY) && !QFileInfo(file.absolutePath()).isWritable())
        if (DbStatus immutable =
                openAs(QUrl::fromLocalFile(file.absoluteFilePath()).toEncoded() + "?immutable=1",
                       flags | SQLITE_OPEN_URI);
            immutable)
            opened = immutable;
    if (!opened)
        return opened.error();
    return std::unique_ptr<DbBackend>(new SqliteBackend(db));
}

void SqliteBackend::setProgress(QueryProgress *progress)
{
    DbBackend::setProgress(progress);
    // Every few thousand steps of the virtual machine: a long statement still
    // tells how it gets on, and stops (SQLITE_INTERRUPT) when told to.
    sqlite3_progress_handler(
        m_db, progress ? 4000 : 0,
        [](void *p) -> int { return static_cast<QueryProgress *>(p)->tick() ? 0 : 1; }, progress);
}

SqliteBackend::~SqliteBackend()
{
    sqlite3_close_v2(m_db);
}

DbError SqliteBackend::lastError(const QString &statement) const
{
    return DbError{utf8(sqlite3_errmsg(m_db)), statement};
}

DbResult<std::unique_ptr<Cursor>> SqliteBackend::query(const QString &sql, const QVariantList &params)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, &tail) != SQLITE_OK)
        return lastError(sql);
    if (!stmt)
        return DbError{QStringLiteral("语句为空。"), sql};
    // A second statement would be dropped without a word: only blanks and comments may follow the first.
    if (sqlite3_stmt *next = nullptr; tail && *tail) {
        const int rc = sqlite3_prepare_v2(m_db, tail, -1, &next, nullptr);
        sqlite3_finalize(next);
        if (rc != SQLITE_OK || next) {
            sqlite3_finalize(stmt);
            return DbError{QStringLiteral("一次只能执行一条语句：第一条语句之后还有“%1”。")
                               .arg(QString::fromUtf8(tail).trimmed().left(80)),
                           sql};
        }
    }
    if (sqlite3_bind_parameter_count(stmt) != params.size()) {
        sqlite3_finalize(stmt);
        return DbError{QStringLiteral("语句需要 %1 个参数，实际给出 %2 个。")
                           .arg(sqlite3_bind_parameter_count(stmt))
                           .arg(params.size()),
                       sql};
    }
    for (int i = 0; i < params.size(); ++i) {
        if (bindValue(stmt, i + 1, params[i]) != SQLITE_OK) {
            DbError err = lastError(sql);
            sqlite3_finalize(stmt);
            return err;
        }
    }
    return std::unique_ptr<Cursor>(new SqliteCursor(m_db, stmt, sql));
}

DbResult<qint64> SqliteBackend::execute(const QString &sql, const QVariantList &params)
{
    auto cursor = query(sql, params);
    if (!cursor)
        return cursor.error();
    while (cursor.value()->next()) {
    }
    if (cursor.value()->error())
        return *cursor.value()->error();
    return qint64(sqlite3_changes64(m_db));
}

DbStatus SqliteBackend::executeScript(const QString &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        DbError err{utf8(message), sql.left(2000)};
        sqlite3_free(message);
        return err;
    }
    return DbStatus::success();
}

DbResult<std::unique_ptr<PreparedStatement>> SqliteBackend::prepare(const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        return lastError(sql);
    return std::unique_ptr<PreparedStatement>(new SqlitePrepared(m_db, stmt, sql));
}

DbStatus SqliteBackend::begin(TransactionStart start)
{
    if (start == TransactionStart::Writer)
        return executeScript(QStringLiteral("BEGIN IMMEDIATE"));
    // The write lock now or not at all; the statements inside then never wait for it.
    sqlite3_busy_timeout(m_db, 0);
    DbStatus st = executeScript(QStringLiteral("BEGIN IMMEDIATE"));
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
    return st;
}

bool SqliteBackend::readOnly()
{
    return sqlite3_db_readonly(m_db, "main") == 1;
}

DbStatus SqliteBackend::commit()
{
    return executeScript(QStringLiteral("COMMIT"));
}

DbStatus SqliteBackend::rollback()
{
    return executeScript(QStringLiteral("ROLLBACK"));
}

DbResult<std::unique_ptr<Cursor>> SqliteBackend::callProcedure(const QString &name,
                                                               const QList<ProcedureParameter> &params)
{
    auto reader = [this](const QString &sql) { return query(Dialect(Backend::Sqlite).rewrite(sql), {}); };
    auto statement = SqliteProcedures::build(name, params, reader);
    if (!statement)
        return statement.error();
    return query(Dialect(Backend::Sqlite).rewrite(statement->sql), statement->bindings);
}

} // namespace tallow
