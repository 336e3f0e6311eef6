// Runs a report headless and writes it as CSV, or lists its rows.
//
//     example-headless BOOK REPORT [CONTROL=VALUE ...]          CSV on standard output
//     example-headless BOOK REPORT --rows [CONTROL=VALUE ...]   the rows, kind and cells
//
// BOOK is a SQLite file; the settings (decimals, the user) come from the host's settings
// file, as the component's windows read them.
#include <tallowreport/headless.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 2) {
        err << "usage: example-headless BOOK REPORT [--rows] [CONTROL=VALUE ...]\n"
            << "reports: " << tallow::ReportRunner::reportNames().join(u' ') << '\n';
        return 2;
    }
    const QString book = args.takeFirst();
    const QString name = args.takeFirst();
    const bool rows = args.removeAll(QStringLiteral("--rows")) > 0;
    tallow::ReportCriteria criteria;
    for (const QString &arg : args) {
        const qsizetype eq = arg.indexOf(u'=');
        if (eq <= 0) {
            err << "not CONTROL=VALUE: " << arg
                << " (controls: " << tallow::ReportRunner::controlNames(name).join(u' ') << ")\n";
            return 2;
        }
        criteria.append({arg.left(eq), arg.mid(eq + 1)});
    }

    tallow::IniSettingsStore settings;
    QString error;
    const auto runner = tallow::ReportRunner::create(settings, &error);
    if (!runner) {
        err << error << '\n';
        return 1;
    }
    runner->setConnectionString(QStringLiteral("Driver=SQLite;Database=") + book);

    if (rows) {
        tallow::ReportTable table;
        if (!runner->run(name, criteria, &table, &error)) {
            err << error << '\n';
            return 1;
        }
        QTextStream out(stdout);
        out << table.title << '\n' << table.headings.join(u'\t') << '\n';
        for (const tallow::ReportRow &row : table.rows) {
            const char *kind = row.kind == tallow::ReportRow::Kind::Total      ? "total"
                               : row.kind == tallow::ReportRow::Kind::Subtotal ? "subtotal"
                                                                               : "row";
            out << kind << '\t' << row.cells.join(u'\t') << '\n';
        }
        return 0;
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly) ||
        !runner->write(name, criteria, tallow::ReportFormat::Csv, out, &error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
