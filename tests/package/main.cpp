// Uses one piece of each library: the core's grid and number text, and the
// widgets library's clsReport type (created without settings, so it fails
// with its message instead of opening a window).
#include <api/clsreport.h>
#include <controls/flexgrid.h>
#include <controls/numberformat.h>

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    tallow::FlexGrid grid(1, 2);
    grid.addRow({QStringLiteral("合计"), tallow::numberToText(1234.5)});
    QTextStream(stdout) << grid.text(1, 0) << ' ' << grid.text(1, 1) << ' '
                        << &tallow::clsReport::staticMetaObject << '\n';
    return grid.rows() == 2 ? 0 : 1;
}
