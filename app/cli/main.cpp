// tallow-report: runs the component headless: reports, demo books, SQL and
// stored procedures, print templates, the schema. Exit status 0 on success, 1
// on a failure, 2 on a usage error.
#include "dbcommands.h"
#include "pages.h"

#include <tallowreport/version.h>

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

using namespace tallow::cli;

namespace {

const char *usage = R"(用法：tallow-report COMMAND [选项]
      tallow-report COMMAND --help     该命令的用法
      tallow-report --version          版本

  demo create FILE [--scale N] [--seed S] [--until yyyy-MM-dd] [--years N] [--quiet]
        新建演示数据库（规模 1 每年约 1.5 万条库存单据分录，65 约 100 万条；默认一年）
  demo create --connection CS [...]
        在一个空的 PostgreSQL 数据库中建表并生成演示数据
  query [--connection CS | --database FILE] "SQL"
        执行查询，以 TSV 输出结果（第一行为字段名）
  call [--connection CS | --database FILE] PROCEDURE name=value ...
        调用存储过程，参数按名称给出，未给出的为空；以 TSV 输出结果
  run REPORT [--set CONTROL=VALUE ...] [--sql-only] [--format text|tsv|csv|json|jsonl|xlsx|pdf] [--output FILE]
             [--printer QUEUE]
        运行报表（名称同 clsReport 的方法，如 customerSaleDetail）；run --help 列出报表和控件
  template export|import|default 报表类型号 FILE [--connection CS | --database FILE]
        打印模板（.grf）与数据库之间的导出、导入，或写出报表的默认模板
  schema [--backend sqlite|postgresql]
        输出数据库的表、视图和初始数据脚本
  upgrade [--check] [--connection CS | --database FILE]
        说出账套的结构版本（schema N, current M），把落后的账套升级；--check 只检查（落后时退出状态为 1）

连接字符串也可以来自环境变量 TALLOW_CONNECTION，例如
  Driver=SQLite;Database=/path/demo.db
  Driver=PostgreSQL;Server=localhost;Port=5432;Database=tallow;User ID=tallow;Password=...
不写 Password 时用 ~/.pgpass（或 PGPASSFILE 指定的文件）中的口令。

  user add NAME --id USERID | passwd NAME | remove NAME | list
        报表服务的用户（口令从标准输入读入）
  serve [--connection CS | --database FILE] [--listen 地址:端口] [--tls-cert FILE --tls-key FILE]
        以网页提供报表（只读；默认 127.0.0.1:8470）

  --language en  （任何命令）报表的列标题、合计行、标题与条件说明以及报表服务的网页用英文；
                 控件名、--set 的值和本程序自己的提示不变

退出状态：
  0  成功
  1  失败：数据库、文件或报表的错误，原因写在标准错误上（upgrade --check：账套落后）
  2  用法错误：未知的命令、选项、报表或控件，参数不全或不对
)";

struct Command
{
    const char *name;
    int (*run)(Args);
    QString (*usage)(); // nullptr: the command answers --help itself
};

const Command commands[] = {
    {"demo", demoCommand, demoUsage},
    {"query", queryCommand, queryUsage},
    {"call", callCommand, callUsage},
    {"run", runCommand, runUsage},
    {"template",
     [](Args args) {
         const Pages *templates = pages();
         return templates ? templates->templateCommand(std::move(args)) : int(ExitFailure);
     },
     nullptr},
    {"schema", schemaCommand, schemaUsage},
    {"upgrade", upgradeCommand, upgradeUsage},
    {"user", userCommand, userUsage},
    {"serve", serveCommand, serveUsage},
};

// --language en (anywhere on the line, --language=en too): the reports' headings, totals, titles and
// criteria words, and the report server's pages, in English. The runner's own messages, the values
// --set takes and the output's keys stay as they are. Why the option is wrong, or nothing.
std::optional<QString> takeLanguage(QStringList &args)
{
    QString language;
    for (qsizetype i = 0; i < args.size();) {
        if (args[i] == QLatin1String("--language") && i + 1 < args.size()) {
            language = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(QLatin1String("--language="))) {
            language = args[i].mid(11);
            args.remove(i);
        } else {
            ++i;
        }
    }
    if (language.isEmpty() || language == QLatin1String("zh"))
        return std::nullopt;
    if (language != QLatin1String("en"))
        return QStringLiteral("--language 只能是 zh 或 en，而不是“%1”。").arg(language);
    for (const char *catalogue : {"tallowreport", "tallow-report"}) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral(":/tallow/i18n/%1_en.qm").arg(QLatin1String(catalogue))))
            return QStringLiteral("找不到英文译文 %1_en.qm。").arg(QLatin1String(catalogue));
        QCoreApplication::installTranslator(translator);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    // Pages (a PDF file, a print queue) need fonts, which need a GUI application: the printing
    // module makes one. Anything else runs without Qt's GUI libraries.
    // The report server hands out PDF files too.
    bool pdf = argc > 1 && qstrcmp(argv[1], "serve") == 0;
    for (int i = 1; i < argc; ++i)
        pdf = pdf || qstrcmp(argv[i], "pdf") == 0 || qstrcmp(argv[i], "--format=pdf") == 0 ||
              qstrcmp(argv[i], "--printer") == 0 || qstrncmp(argv[i], "--printer=", 10) == 0;
    const Pages *printing = pdf ? pages() : nullptr;
    if (pdf && !printing)
        return ExitFailure;
    std::unique_ptr<QCoreApplication> app =
        printing ? printing->application(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (auto why = takeLanguage(args))
        return usageError(*why, QString());
    if (args.isEmpty())
        return usageError(QStringLiteral("缺少命令。"), QString());
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        out() << QString::fromUtf8(usage);
        return finishOut();
    }
    if (args.first() == QLatin1String("--version")) {
        out() << "tallow-report " TALLOWREPORT_VERSION_STRING "\n";
        return finishOut();
    }
    const QString name = args.takeFirst();
    for (const Command &command : commands) {
        if (name != QLatin1String(command.name))
            continue;
        Args rest(args);
        if (command.usage && wantsHelp(rest)) {
            out() << command.usage();
            return finishOut();
        }
        return command.run(std::move(rest));
    }
    return usageError(QStringLiteral("未知命令“%1”。").arg(name), QString());
}
