// Saves query schemes into a database from a separate process, so tests can
// show that writers saving at the same moment never share an id.
//   schemewriter CONNECTION-STRING PREFIX COUNT
#include "criteria/queryschemes.h"

#include <QCoreApplication>
#include <cstdio>

using namespace tallow;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    auto db = Connection::open(args[1]);
    if (!db)
        return 3;
    for (int i = 0; i < args[3].toInt(); ++i) {
        const QString name = args[2] + QString::number(i);
        QList<ConditionRow> rows(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 1; c <= 8; ++c)
                rows[r].col[size_t(c)] = QStringLiteral("%1-%2-%3").arg(name).arg(r + 1).arg(c);
        auto id = QuerySchemes::save(*db.value(), 3000, name, false, rows);
        if (!id) {
            std::fprintf(stderr, "%s\n", qPrintable(id.error().description()));
            return 4;
        }
    }
    return 0;
}
