// Shared pieces of the command-line runner: argument lists and output.
#pragma once

#include "service/session.h"
#include "session/recordset.h"

#include <QStringList>
#include <QTextStream>

#include <memory>
#include <optional>

namespace tallow::cli {

// Arguments after the command word; options are taken out as they are read.
class Args
{
public:
    explicit Args(QStringList args)
        : m_args(std::move(args))
    {}
    // The value of --name VALUE or --name=VALUE, removed from the list.
    std::optional<QString> option(const QString &name);
    bool flag(const QString &name);
    // An argument exactly this word (-h), removed from the list.
    bool takeWord(const QString &word);
    // Whatever is left, in order (positional arguments).
    const QStringList &rest() const { return m_args; }
    // An option left over that no command knows.
    std::optional<QString> unknownOption() const;

private:
    QStringList m_args;
};

QTextStream &out();
QTextStream &err();
// Flushes standard output: 0, or 1 with the system's reason on stderr when a write failed (a full disk,
// /dev/full).
int finishOut();

// The connection string from --connection, --database FILE or TALLOW_CONNECTION.
std::optional<QString> connectionString(Args &args);

// The session from the settings file, with the connection and user given on the command line.
std::unique_ptr<Session> openSession(const std::optional<QString> &connection,
                                     const std::optional<QString> &user, QString *error);

// Writes a row set as TSV with a header line; false (and the error on stderr) when reading failed.
bool writeTsv(Recordset &rs, QTextStream &stream);

// The exit statuses: a command that did what it was asked, one that failed (the database, a file, the
// report), and one whose command line was wrong.
enum ExitStatus
{
    ExitOk = 0,
    ExitFailure = 1,
    ExitUsage = 2
};

// Prints an error to stderr and gives the exit status for a failure.
int fail(const QString &message);
// Prints a usage error and a one-line hint (the command's --help) to stderr; the status for it.
int usageError(const QString &message, const QString &command);
// True when the arguments ask for help (-h or --help), which is then taken out of them.
bool wantsHelp(Args &args);

} // namespace tallow::cli
