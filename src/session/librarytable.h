// A C library opened when it is first needed, its functions resolved one by
// one into a table of pointers: the backends and the workbook writer reach
// libpq and libxlsxwriter this way, so that a process that needs neither does
// not pay for loading them at its start.
#pragma once

#include <QLibrary>
#include <QString>

#include <type_traits>

namespace tallow {

class LibraryTable
{
public:
    // cannotLoad takes the loader's reason as %1, missing a function's name.
    LibraryTable(const QString &name, int version, QString cannotLoad, QString missing)
        : m_library(name, version)
        , m_missing(std::move(missing))
    {
        // Kept open for the life of the process, as a linked library would be.
        if (!m_library.load())
            m_error = cannotLoad.arg(m_library.errorString());
    }
    LibraryTable(const LibraryTable &) = delete;
    LibraryTable &operator=(const LibraryTable &) = delete;

    // Points function at the library's function of that name; the first one missing is the error.
    template <typename Function> void resolve(Function &function, const char *name)
    {
        if (!m_error.isEmpty())
            return;
        function = reinterpret_cast<std::remove_reference_t<Function>>(m_library.resolve(name));
        if (!function)
            m_error = m_missing.arg(QString::fromLatin1(name));
    }
    // Why the library or one of its functions cannot be had; empty when all are there.
    const QString &error() const { return m_error; }

    // The table fill makes (answering what error() says), made once by whichever thread asks
    // first; nullptr, and the reason in *error, when the library or a function cannot be had.
    template <typename Api, typename Fill> static const Api *table(QString *error, Fill fill)
    {
        struct Loaded
        {
            Api api{};
            QString error;
        };
        static const Loaded loaded = [&] {
            Loaded made;
            made.error = fill(made.api);
            return made;
        }();
        if (!loaded.error.isEmpty()) {
            if (error)
                *error = loaded.error;
            return nullptr;
        }
        return &loaded.api;
    }

private:
    QLibrary m_library;
    QString m_missing;
    QString m_error;
};

} // namespace tallow
