// Results of the database layer: a value or an error that carries the
// driver's own text and the statement that failed. Only the user interface
// decides how an error is shown.
#pragma once

#include <QString>

#include <optional>
#include <utility>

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

class [[nodiscard]] DbStatus
{
public:
    DbStatus() = default;
    DbStatus(DbError error)
        : m_error(std::move(error))
    {}
    static DbStatus success() { return {}; }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const DbError &error() const { return *m_error; }

private:
    std::optional<DbError> m_error;
};

template <typename T> class [[nodiscard]] DbResult
{
public:
    DbResult(T value)
        : m_value(std::move(value))
    {}
    DbResult(DbError error)
        : m_error(std::move(error))
    {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    T &value() { return *m_value; }
    const T &value() const { return *m_value; }
    T &operator*() { return *m_value; }
    T *operator->() { return &*m_value; }
    const DbError &error() const { return *m_error; }
    DbStatus status() const { return ok() ? DbStatus() : DbStatus(*m_error); }

private:
    std::optional<T> m_value;
    std::optional<DbError> m_error;
};

} // namespace tallow
