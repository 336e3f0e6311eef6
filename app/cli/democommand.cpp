/*
 * Implements demo create. It parses the generator options, picks the target and passes it to the
 * demo generator, then prints a one-line summary with the elapsed time. The target is either a
 * PostgreSQL database named by --connection, filled through an open connection, or a file named by
 * --database or by the word after create, which the generator creates. Progress lines go to stderr
 * unless --quiet is given; only the summary goes to stdout.
 */
#include "dbcommands.h"

#include "db/demo/demogenerator.h"
#include "session/connection.h"

#include <QElapsedTimer>

namespace tallow::cli {

QString demoUsage()
{
    return QStringLiteral(
        "用法：tallow-report demo create FILE [--scale N] [--seed S] [--until yyyy-MM-dd] [--years N] "
        "[--quiet]\n"
        "      tallow-report demo create --database FILE ...\n"
        "      tallow-report demo create --connection CS ...（一个空的 PostgreSQL 数据库）\n"
        "  新建演示数据库：规模 1 每年约 1.5 万条库存单据分录，65 约 100 万条；默认一年，截至今天；\n"
        "  --years 1 到 20 年；--quiet 不在标准错误上报告进度。\n");
}

int demoCommand(Args args)
{
    const auto usage = [](const QString &message) { return usageError(message, QStringLiteral("demo")); };
    DemoOptions options;
    if (auto s = args.option(QStringLiteral("scale"))) {
        bool ok = false;
        // Any integer is accepted here, including zero or a negative number.
        options.scale = s->toInt(&ok);
        if (!ok)
            return usage(QStringLiteral("--scale 需要一个整数，而不是“%1”。").arg(*s));
    }
    if (auto s = args.option(QStringLiteral("seed"))) {
        bool ok = false;
        options.seed = s->toULongLong(&ok);
        if (!ok)
            return usage(QStringLiteral("--seed 需要一个非负整数，而不是“%1”。").arg(*s));
    }
    if (auto s = args.option(QStringLiteral("until"))) {
        // The string must be an ISO date; an impossible day such as 2023-02-30 also gives an
        // invalid date.
        options.until = QDate::fromString(*s, Qt::ISODate);
        if (!options.until.isValid())
            return usage(QStringLiteral("--until 需要 yyyy-MM-dd 形式的日期，而不是“%1”。").arg(*s));
    }
    if (auto s = args.option(QStringLiteral("years"))) {
        bool ok = false;
        options.years = s->toInt(&ok);
        // The bounds are inclusive: 1 and 20 are accepted.
        if (!ok || options.years < 1 || options.years > 20)
            return usage(QStringLiteral("--years 需要 1 到 20 之间的整数，而不是“%1”。").arg(*s));
    }
    const bool quiet = args.flag(QStringLiteral("quiet"));
    // The option is read directly rather than through connectionString, so TALLOW_CONNECTION is
    // not consulted here.
    const auto server = args.option(QStringLiteral("connection"));
    // The file as every other command takes it (--database FILE), or after create.
    const auto database = args.option(QStringLiteral("database"));
    if (auto unknown = args.unknownOption())
        return usage(QStringLiteral("未知选项 %1").arg(*unknown));
    // Example: demo create x.db leaves [create, x.db], so 2 words are wanted; demo create
    // --database x.db leaves [create], so 1 is wanted.
    const int wanted = server || database ? 1 : 2;
    // value(0) is empty when no words are left, so a missing subcommand gets the same message.
    if (args.rest().value(0) != QLatin1String("create"))
        return usage(QStringLiteral("demo 只有 create 一个子命令。"));
    if (server && database)
        return usage(QStringLiteral("--connection 与 --database 只能给一个。"));
    if (args.rest().size() != wanted)
        return usage(wanted == 2 ? QStringLiteral(
                                       "demo create 需要一个文件名（或 --database FILE、--connection CS）。")
                                 : QStringLiteral("多出了参数“%1”。").arg(args.rest().mid(1).join(u' ')));
    QElapsedTimer timer;
    timer.start();
    auto progress = [&](const QString &line) {
        // quiet is captured by reference, and each line is flushed so that progress appears during
        // a long run.
        if (!quiet) {
            err() << line << '\n';
            err().flush();
        }
    };
    DbResult<DemoSummary> result = DbError{QString(), QString()};
    QString target;
    if (server) {
        target = *server;
        auto db = Connection::open(*server);
        if (!db)
            return fail(db.error().description());
        result = fillDemoDatabase(*db.value(), options, progress);
    } else {
        // With --database, rest holds only create, so at(1) is reached only when the count check
        // has required two words.
        target = database ? *database : args.rest().at(1);
        result = createDemoDatabase(target, options, progress);
    }
    if (!result)
        return fail(result.error().description());
    const DemoSummary &s = result.value();
    out() << QStringLiteral("已创建 %1：%2 个物料，%3 个客户，%4 个供应商，%5 张库存单据 %6 条分录，%7 "
                            "条销售分录，%8 张往来单据，用时 %9 秒")
                 .arg(target)
                 .arg(s.items)
                 .arg(s.customers)
                 .arg(s.suppliers)
                 .arg(s.stockBills)
                 .arg(s.stockLines)
                 .arg(s.saleLines)
                 .arg(s.moneyDocuments)
                 .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1)
          << '\n';
    return finishOut();
}

} // namespace tallow::cli
