// A value or the reason there is none. Result<T> carries a sentence for the
// user; the database layer's DbResult<T> is Result<T, DbError>, whose error
// also carries the driver's own text and the statement that failed.
//
// Reading the value of a failed result, or the error of a good one, is a
// programming fault: debug builds stop there; release builds log it and go on
// with a default value instead of reading freed or unset memory.
#pragma once

#include <tallowreport/global.h>

#include <QString>

#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace tallow {

namespace detail {
// Logs (qCritical) what was read from which result; asserts in debug builds.
TALLOW_CORE_EXPORT void resultMisuse(const char *what);
} // namespace detail

// The failure of a Result whose value and error have the same type: return failure(text).
template <typename E> struct Failure
{
    E error;
};
template <typename E> Failure<std::decay_t<E>> failure(E &&error)
{
    return {std::forward<E>(error)};
}

template <typename E> class [[nodiscard]] Status
{
public:
    Status() = default;
    Status(E error)
        : m_error(std::move(error))
    {}
    Status(Failure<E> failed)
        : m_error(std::move(failed.error))
    {}
    static Status success() { return {}; }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const E &error() const
    {
        if (!m_error) {
            detail::resultMisuse("the error of a successful status");
            static const E none{};
            return none;
        }
        return *m_error;
    }

private:
    std::optional<E> m_error;
};

template <typename T, typename E = QString> class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_value(std::move(value))
    {}
    Result(E error) requires(!std::is_same_v<T, E>)
        : m_error(std::move(error))
    {}
    Result(Failure<E> failed)
        : m_error(std::move(failed.error))
    {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    T &value() { return checked(); }
    const T &value() const { return checked(); }
    T &operator*() { return checked(); }
    const T &operator*() const { return checked(); }
    T *operator->() { return &checked(); }
    const T *operator->() const { return &checked(); }
    const E &error() const
    {
        if (!m_error) {
            detail::resultMisuse("the error of a successful result");
            static const E none{};
            return none;
        }
        return *m_error;
    }
    Status<E> status() const { return ok() ? Status<E>() : Status<E>(*m_error); }

private:
    T &checked() const
    {
        if (!m_value) {
            detail::resultMisuse("the value of a failed result");
            if constexpr (std::is_default_constructible_v<T>)
                m_value.emplace();
            else
                throw std::logic_error("the value of a failed result was read");
        }
        return *m_value;
    }

    mutable std::optional<T> m_value;
    std::optional<E> m_error;
};

} // namespace tallow
