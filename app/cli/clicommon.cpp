/*
 * Implements the runner's shared pieces: an argument list that commands empty option by option,
 * the process-wide stdout and stderr streams, the connection string lookup, TSV output of a row
 * set, session opening from the settings file, and the error and usage exits. A command first
 * takes its options out of Args, then asks unknownOption and rest about what is left. Any option
 * still unread at that point counts as unknown. A command that wrote to out() ends with finishOut,
 * whose result is its exit status.
 */
#include "clicommon.h"

#include "session/connectionstring.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tallow::cli {

std::optional<QString> Args::option(const QString &name)
{
    const QString dashed = QStringLiteral("--") + name;
    for (qsizetype i = 0; i < m_args.size(); ++i) {
        // Only the first match is taken. A --name as the last argument has no value, so it stays
        // in the list, where unknownOption later reports it. Example: [--scale, 3, x] with
        // option("scale") gives 3 and leaves [x].
        if (m_args[i] == dashed && i + 1 < m_args.size()) {
            const QString value = m_args[i + 1];
            m_args.remove(i, 2);
            return value;
        }
        if (m_args[i].startsWith(dashed + u'=')) {
            const QString value = m_args[i].mid(dashed.size() + 1);
            m_args.remove(i);
            return value;
        }
    }
    return std::nullopt;
}

bool Args::flag(const QString &name)
{
    // Only the first exact --name is removed; a repeated flag leaves a copy for unknownOption to
    // report.
    return m_args.removeOne(QStringLiteral("--") + name);
}

bool Args::takeWord(const QString &word)
{
    return m_args.removeOne(word);
}

std::optional<QString> Args::unknownOption() const
{
    // A lone -- counts too; single-dash words such as -x pass through as positional arguments.
    for (const QString &a : m_args)
        if (a.startsWith(QLatin1String("--")))
            return a;
    return std::nullopt;
}

QTextStream &out()
{
    // One stream for the whole process, so text from every caller buffers together until finishOut
    // flushes it.
    static QTextStream stream(stdout);
    return stream;
}

int finishOut()
{
    out().flush();
    // The text can still sit in the C library's stdout buffer after the Qt flush, so fflush and
    // ferror are checked as well.
    const bool ok = out().status() == QTextStream::Ok && fflush(stdout) == 0 && !ferror(stdout);
    if (ok)
        return 0;
    // errno is read before anything else is written to stderr, which could change it.
    const int why = errno;
    err() << QStringLiteral("无法写到标准输出：%1").arg(QString::fromLocal8Bit(strerror(why))) << '\n';
    err().flush();
    return 1;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

std::optional<QString> connectionString(Args &args)
{
    // When --connection is given, a --database option is not taken, so it stays in the list and is
    // later reported as unknown.
    if (auto cs = args.option(QStringLiteral("connection")))
        return cs;
    if (auto file = args.option(QStringLiteral("database")))
        return QStringLiteral("Driver=SQLite;Database=") + ConnectionString::quoted(*file);
    const QString env = qEnvironmentVariable("TALLOW_CONNECTION");
    if (!env.isEmpty())
        return env;
    return std::nullopt;
}

namespace {

QString tsvCell(QString text)
{
    // Tabs and line breaks inside a value would split a column or a row, so they become spaces.
    text.replace(u'\t', u' ');
    text.replace(u'\n', u' ');
    text.remove(u'\r');
    return text;
}

} // namespace

bool writeTsv(Recordset &rs, QTextStream &stream)
{
    QStringList header;
    for (int i = 0; i < rs.fieldCount(); ++i)
        header << tsvCell(rs.fieldName(i));
    stream << header.join(u'\t') << '\n';
    const int n = rs.fieldCount();
    while (rs.next()) {
        for (int i = 0; i < n; ++i) {
            if (i)
                stream << '\t';
            stream << tsvCell(rs.text(i));
        }
        stream << '\n';
    }
    // The rows read so far are flushed to the output before the error goes to stderr.
    if (rs.failed()) {
        stream.flush();
        err() << rs.error().description() << '\n' << rs.error().statement << '\n';
        err().flush();
        return false;
    }
    return true;
}

std::unique_ptr<Session> openSession(const std::optional<QString> &connection,
                                     const std::optional<QString> &user, QString *error)
{
    IniSettingsStore store;
    // A settings problem is only printed; loading goes on.
    if (auto problem = store.problem(QString::fromLatin1(SessionSettings::appName))) {
        err() << *problem << '\n';
        err().flush();
    }
    auto settings = SessionSettings::load(store);
    if (!settings) {
        if (error)
            *error = settings.error();
        return nullptr;
    }
    // Values from the command line override the loaded settings.
    if (connection)
        settings->DBConnectionString = *connection;
    if (user)
        settings->gLoginUserId = *user;
    return std::make_unique<Session>(*settings);
}

int fail(const QString &message)
{
    err() << message << '\n';
    err().flush();
    return ExitFailure;
}

int usageError(const QString &message, const QString &command)
{
    const QString help = command.isEmpty() ? QStringLiteral("tallow-report --help")
                                           : QStringLiteral("tallow-report %1 --help").arg(command);
    err() << QStringLiteral("tallow-report：") << message << '\n'
          << QStringLiteral("用“%1”查看用法。").arg(help) << '\n';
    err().flush();
    return ExitUsage;
}

bool wantsHelp(Args &args)
{
    // The flag is read into a local first: with || short-circuiting, -h found first would leave
    // --help in the list.
    const bool longForm = args.flag(QStringLiteral("help"));
    return args.takeWord(QStringLiteral("-h")) || longForm;
}

} // namespace tallow::cli
