// tallow-report user: the report server's users on the book. A password is read from standard input
// (never from the command line, where other users' ps would see it) and kept as an Argon2id hash.
#include "dbcommands.h"
#include "webusers.h"

#include <QFile>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace tallow::cli {

// Help text for the four user verbs and the --id option that only add takes.
QString userUsage()
{
    return QStringLiteral(
        "用法：tallow-report user add NAME --id USERID [--connection CS | --database FILE]\n"
        "      tallow-report user passwd NAME\n"
        "      tallow-report user remove NAME\n"
        "      tallow-report user list\n"
        "  报表服务（tallow-report serve）的用户。口令从标准输入读一行（终端上不回显），不在命令行上给出；\n"
        "  保存的是口令的 Argon2id 散列。USERID 是该用户运行报表时的 gLoginUserId，\n"
        "  tblUserItemNumber 中该用户的存货权限与窗口中一样适用。\n");
}

namespace {

// One line from standard input, without its line end; on a terminal the typing is not shown.
std::optional<QByteArray> readPassword()
{
    // Echo is turned off and the prompt shown only when standard input is a terminal. Piped input
    // is read without either.
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        // The prompt goes to standard error, so standard output holds only the command's own
        // output.
        std::fputs("口令：", stderr);
        std::fflush(stderr);
        ::tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        // Clears just the ECHO bit and keeps every other terminal setting. TCSAFLUSH also drops
        // any input typed before the change.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    QFile in;
    QByteArray line;
    if (in.open(stdin, QIODevice::ReadOnly))
        line = in.readLine(4096);
    // Restores the saved terminal settings and prints the newline the hidden typing did not echo.
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputs("\n", stderr);
    }
    // Strips "\n" and then "\r", so a line ending in "\r\n" loses both.
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    // An empty line is treated the same as no input at all.
    if (line.isEmpty())
        return std::nullopt;
    return line;
}

} // namespace

// Parses and checks every argument before using the book, then lists, removes, adds or
// re-passwords one web user. The function returns the exit code.
int userCommand(Args args)
{
    const auto usage = [](const QString &message) { return usageError(message, QStringLiteral("user")); };
    const auto id = args.option(QStringLiteral("id"));
    // The book is opened here, but a failure is reported only after the argument checks, so
    // argument mistakes are reported first.
    auto db = openFrom(args);
    if (auto unknown = args.unknownOption())
        return usage(QStringLiteral("未知选项 %1").arg(*unknown));
    const QStringList rest = args.rest();
    const QString verb = rest.value(0);
    const QStringList verbs{QStringLiteral("add"), QStringLiteral("passwd"), QStringLiteral("remove"),
                            QStringLiteral("list")};
    if (!verbs.contains(verb))
        return usage(QStringLiteral("需要 add、passwd、remove 或 list。"));
    const bool named = verb != QLatin1String("list");
    // list takes no name, and the other three take exactly one.
    if (rest.size() != (named ? 2 : 1))
        return usage(named ? QStringLiteral("user %1 需要一个用户名。").arg(verb)
                           : QStringLiteral("user list 不带其它参数。"));
    if (id && verb != QLatin1String("add"))
        return usage(QStringLiteral("--id 只用于 user add。"));
    if (verb == QLatin1String("add") && (!id || id->trimmed().isEmpty()))
        return usage(QStringLiteral("user add 需要 --id USERID（该用户运行报表时的 gLoginUserId）。"));
    const QString name = rest.value(1);
    // list has no name, so only the named verbs are checked with validName.
    if (named && !WebUsers::validName(name))
        return usage(QStringLiteral("用户名“%1”不可用：1 到 64 个字符，不含空白和控制字符。").arg(name));
    if (!db)
        return reportError(db.error());
    WebUsers users(*db.value());

    if (verb == QLatin1String("list")) {
        auto listed = users.list();
        if (!listed)
            return reportError(listed.error());
        // One user per line, with the name and user id separated by a tab.
        for (const auto &[user, userId] : *listed)
            out() << user << '\t' << userId << '\n';
        return finishOut();
    }
    if (verb == QLatin1String("remove")) {
        auto removed = users.remove(name);
        if (!removed)
            return reportError(removed.error());
        // A successful remove that matched nothing is reported as a missing user.
        if (!*removed)
            return fail(QStringLiteral("没有用户“%1”。").arg(name));
        return 0;
    }
    // Only add and passwd reach this point. The password is read after every other check has
    // passed.
    const auto password = readPassword();
    if (!password)
        return fail(QStringLiteral("没有读到口令：标准输入是空的。"));
    // size() counts bytes, not characters, so a multi-byte UTF-8 password reaches 8 in fewer
    // characters.
    if (password->size() < 8)
        return fail(QStringLiteral("口令太短：至少 8 个字符。"));
    const DbResult<bool> done = verb == QLatin1String("add") ? users.add(name, id->trimmed(), *password)
                                                             : users.setPassword(name, *password);
    if (!done)
        return reportError(done.error());
    // A false result means the name already exists for add, or is unknown for passwd.
    if (!*done)
        return fail(verb == QLatin1String("add") ? QStringLiteral("已经有用户“%1”。").arg(name)
                                                 : QStringLiteral("没有用户“%1”。").arg(name));
    return 0;
}

} // namespace tallow::cli
