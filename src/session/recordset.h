// A forward-only row set streamed from the database: fills read it once from
// first to last. Fields are found by name without regard to case.
#pragma once

#include <tallowreport/global.h>

#include "session/dbresult.h"
#include "session/queryprogress.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace tallow {

// What a backend implements for one executing statement.
class TALLOW_CORE_EXPORT Cursor
{
public:
    virtual ~Cursor() = default;
    // Advances to the next row; false at the end or on an error (see error()).
    virtual bool next() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual bool isNull(int column) const = 0;
    virtual QString text(int column) const = 0;
    // Appends text(column) in UTF-8; backends that hold the value as UTF-8 copy it.
    virtual void appendText(int column, QByteArray &utf8) const { utf8.append(text(column).toUtf8()); }
    virtual double number(int column) const = 0;
    // Appends the number rounded to that many decimals, as appendRoundedText writes it; a backend
    // that holds exact decimal texts passes those through where they already are that text.
    virtual void appendRounded(int column, int decimals, QByteArray &utf8) const;
    virtual qint64 integer(int column) const = 0;
    virtual QByteArray bytes(int column) const = 0;
    virtual const std::optional<DbError> &error() const = 0;
};

class TALLOW_CORE_EXPORT Recordset
{
public:
    // progress, when given, counts the rows read (see QueryProgress).
    explicit Recordset(std::unique_ptr<Cursor> cursor, QueryProgress *progress = nullptr);
    Recordset(Recordset &&) noexcept = default;
    Recordset &operator=(Recordset &&) noexcept = default;

    // The next row; false at the end, on an error, and once the progress
    // handler asked to stop (the row set then failed with that).
    bool next();
    // Set when next() stopped because of an error rather than at the end.
    bool failed() const { return m_stopped || m_cursor->error().has_value(); }
    const DbError &error() const { return m_stopped ? *m_stopped : *m_cursor->error(); }

    int fieldCount() const { return m_cursor->columnCount(); }
    QString fieldName(int column) const { return m_cursor->columnName(column); }
    QStringList fieldNames() const;
    // Index of a field by name (any case), -1 when the row set has no such field.
    int indexOf(QStringView name) const;
    // As indexOf, but a missing field is an error naming the field.
    DbResult<int> field(QStringView name) const;

    bool isNull(int column) const { return m_cursor->isNull(column); }
    // Text of a value: empty for null, numbers without exponent or binary noise.
    QString text(int column) const { return m_cursor->text(column); }
    // The same text appended in UTF-8, without decoding it on the way.
    void appendText(int column, QByteArray &utf8) const { m_cursor->appendText(column, utf8); }
    double number(int column) const { return m_cursor->number(column); }
    // The number rounded to that many decimals, appended as appendRoundedText writes it.
    void appendRounded(int column, int decimals, QByteArray &utf8) const
    {
        m_cursor->appendRounded(column, decimals, utf8);
    }
    qint64 integer(int column) const { return m_cursor->integer(column); }
    QByteArray bytes(int column) const { return m_cursor->bytes(column); }

    // By-name forms; an unknown name reads as null.
    bool isNull(QStringView name) const;
    QString text(QStringView name) const;
    double number(QStringView name) const;
    qint64 integer(QStringView name) const;

private:
    std::unique_ptr<Cursor> m_cursor;
    QueryProgress *m_progress = nullptr;
    std::optional<DbError> m_stopped;
    QHash<QString, int> m_index; // lower-case name -> first column of that name
};

} // namespace tallow
