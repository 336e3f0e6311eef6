#include "view/gridoutput.h"

#include <QBuffer>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

using namespace tallow;

class tst_GridOutput : public QObject
{
    Q_OBJECT

    static FlexGrid sample()
    {
        FlexGrid g(1, 3);
        g.setText(0, 0, "id");
        g.setText(0, 1, "名称");
        g.setText(0, 2, "金额");
        g.setColHidden(0, true);
        g.setColFormat(2, "#,##0.00");
        g.setColAlignment(2, CellAlignment::Right);
        g.addItem("7\t螺栓\t1234.5");
        g.addItem("\t合计\t1234.5");
        g.setRowBackColor(2, GridColor(233, 233, 180));
        return g;
    }

    // A record as an object of Qt's own makes it: each column's value by its kind, then the label.
    static QByteArray qtRecord(const FlexGrid &grid, int row)
    {
        QJsonObject record{{"kind", grid.isSubtotalRow(row)  ? QStringLiteral("subtotal")
                                    : grid.isPercentRow(row) ? QStringLiteral("percent")
                                    : grid.isSummaryRow(row) ? QStringLiteral("total")
                                                             : QStringLiteral("row")}};
        QStringList labels;
        for (int c = 0; c < grid.cols(); ++c) {
            const QString stored = grid.text(row, c).trimmed();
            QJsonValue value = QJsonValue::Null;
            if (grid.colKind(c) == ColumnKind::Number && !stored.isEmpty()) {
                bool ok = false;
                const double number = stored.toDouble(&ok);
                value = ok && std::isfinite(number) ? QJsonValue(number) : QJsonValue(grid.shownText(row, c));
            } else if (grid.colKind(c) == ColumnKind::Date && !stored.isEmpty()) {
                if (QDate::fromString(stored, Qt::ISODate).isValid() && stored.size() == 10)
                    value = stored;
                else
                    labels << grid.shownText(row, c);
            } else if (const QString shown = grid.shownText(row, c); !shown.isEmpty()) {
                value = shown;
            }
            record.insert(grid.colKey(c), value);
        }
        if (!labels.isEmpty())
            record.insert(QStringLiteral("label"), labels.join(u' '));
        return QJsonDocument(record).toJson(QJsonDocument::Compact);
    }

private Q_SLOTS:
    void text()
    {
        QCOMPARE(gridToText(sample()), QStringLiteral("名称  金额\n螺栓  1,234.50\n合计  1,234.50\n"));
    }
    // A text that a spreadsheet would run as a formula arrives as text; figures and other texts as
    // they are shown, and TSV keeps what is stored.
    void csvGuardsFormulas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("hyperlink") << "=HYPERLINK(\"http://x\",\"点此\")"
                                   << "1"
                                   << QByteArray("\"'=HYPERLINK(\"\"http://x\"\",\"\"点此\"\")\",1.00");
        QTest::newRow("plus") << "+cmd|' /C calc'!A0"
                              << "1" << QByteArray("'+cmd|' /C calc'!A0,1.00");
        QTest::newRow("minus text") << "-2+3"
                                    << "1" << QByteArray("'-2+3,1.00");
        QTest::newRow("at") << "@SUM(1)"
                            << "1" << QByteArray("'@SUM(1),1.00");
        QTest::newRow("negative figure") << "螺栓"
                                         << "-1234.567" << QByteArray("螺栓,\"-1,234.57\"");
        QTest::newRow("plain") << "螺栓 =2"
                               << "0" << QByteArray("螺栓 =2,0.00");
    }
    void csvGuardsFormulas()
    {
        QFETCH(QString, name);
        QFETCH(QString, amount);
        QFETCH(QByteArray, line);
        FlexGrid g(1, 2);
        g.setColFormat(1, "#,##0.00");
        g.addRow({name, amount});
        const QByteArray csv = gridToCsv(g);
        QCOMPARE(csv.split('\n').value(1).chopped(1), line);
        QVERIFY(gridToTsv(g).contains(name.toUtf8()));
    }
    // A record's date-typed value is a calendar date or null: a label (合计) or a stored text that is
    // no date stands under "label", never turned into the date it begins with; a percentage row
    // has a kind of its own, so that a program finds one total.
    void recordsKeepDatesAndLabelsApart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("date"); // empty: null
        QTest::addColumn<QString>("label");
        QTest::newRow("a date") << "2026-03-03"
                                << "2026-03-03" << QString();
        QTest::newRow("a label") << "合计" << QString() << "合计";
        QTest::newRow("a digit too many") << "2026-03-031" << QString() << "2026-03-031";
        QTest::newRow("a letter after it") << "2026-03-03x" << QString() << "2026-03-03x";
        QTest::newRow("a time after it") << "2026-03-03 23:59" << QString() << "2026-03-03 23:59";
        QTest::newRow("no such day") << "2026-02-30" << QString() << "2026-02-30";
    }
    void recordsKeepDatesAndLabelsApart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, date);
        QFETCH(QString, label);
        FlexGrid g(1, 3);
        g.setColKey(1, "fdate");
        g.setColKind(1, ColumnKind::Date);
        g.setColKey(2, "famount");
        g.setColKind(2, ColumnKind::Number);
        g.addRow({QString(), stored, "100"});
        g.addRow({QString(), "合计", "100"});
        g.setSummaryRow(2);
        g.addRow({QString(), QString(), "100"});
        g.setPercentRow(3);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(writeGridJsonl(g, RecordsHeader{"r", "t", {}}, out));
        const QList<QByteArray> lines = out.data().trimmed().split('\n');
        QCOMPARE(lines.size(), 4);
        const QJsonObject row = QJsonDocument::fromJson(lines[1]).object();
        QCOMPARE(row["fdate"].toVariant(), date.isEmpty() ? QVariant::fromValue(nullptr) : QVariant(date));
        QCOMPARE(row["label"].toString(), label);
        QCOMPARE(row.contains("label"), !label.isEmpty());
        const QJsonObject total = QJsonDocument::fromJson(lines[2]).object();
        QCOMPARE(total["kind"].toString(), QStringLiteral("total"));
        QVERIFY(total["fdate"].isNull());
        QCOMPARE(total["label"].toString(), QStringLiteral("合计"));
        QCOMPARE(QJsonDocument::fromJson(lines[3]).object()["kind"].toString(), QStringLiteral("percent"));
    }
    // Each record is what QJsonDocument makes of the row as an object: keys in its order (a later
    // column of the same key replacing an earlier, the label last), its escapes, its numbers; a
    // number that will not read, or a cell beyond ASCII, as the window shows it. Rows of one cell
    // kind each, a few of them (the last piece, small) and many (pieces of 64 KiB).
    void recordsAsQtWritesThem_data()
    {
        QTest::addColumn<QStringList>("cells"); // number, date, text, formatted text, kind, label
        QTest::addColumn<int>("copies");
        QTest::newRow("figures") << QStringList{"1234.5", "2026-03-03", "螺栓", "7", "k", "l"} << 1;
        QTest::newRow("blanks") << QStringList{"  ", " ", "", " ", "", ""} << 1;
        QTest::newRow("blanks around") << QStringList{" 12 ", " 2026-03-03 ", " a ", "1", "", ""} << 1;
        QTest::newRow("no numbers") << QStringList{"+5", "合计", "a\"b\\c\x01/é", "x", "", ""} << 1;
        QTest::newRow("out of range") << QStringList{"1e400", "2026-02-30", "\x7f\x1b", "1e3", "", ""} << 1;
        QTest::newRow("not a number") << QStringList{"nan", "0025-01-01", "\t", "-0", "", ""} << 1;
        QTest::newRow("small and large") << QStringList{"0.1", "", "", "", "", ""} << 1;
        QTest::newRow("past two to the fifty-third")
            << QStringList{"123456789012345678", "", "q", "", "", ""} << 1;
        QTest::newRow("a negative zero") << QStringList{"-0", "", "", "", "", ""} << 1;
        QTest::newRow("full-width digits") << QStringList{"１２", "２０２６-03-03", "", "", "", ""} << 1;
        QTest::newRow("many rows") << QStringList{"-0.30000000000000004", "2026-03-03", "螺母", "5", "k", ""}
                                   << 9000;
    }
    void recordsAsQtWritesThem()
    {
        QFETCH(QStringList, cells);
        QFETCH(int, copies);
        FlexGrid g(1, 7);
        const QStringList keys{"famount", "fdate", "fname", "fcode", "kind", "label", "famount"};
        for (int c = 0; c < g.cols(); ++c)
            g.setColKey(c, keys[c]);
        g.setColKind(0, ColumnKind::Number);
        g.setColFormat(0, "#,##0.00");
        g.setColKind(1, ColumnKind::Date);
        g.setColFormat(3, "0.0");
        g.setColKind(6, ColumnKind::Number);
        for (int r = 0; r < copies; ++r)
            g.addRow(cells + QStringList{cells.value(0)});
        g.addRow(cells + QStringList{"1"});
        g.setSummaryRow(g.rows() - 1);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(writeGridJsonl(g, RecordsHeader{"r", "t", {}}, out));
        const QList<QByteArray> lines = out.data().split('\n');
        QCOMPARE(lines.size(), g.rows() + 1); // the header, the records, the end of the last line
        for (int row = 1; row < g.rows(); row += std::max(1, copies / 7))
            QCOMPARE(lines[row], qtRecord(g, row));
        QCOMPARE(lines[g.rows() - 1], qtRecord(g, g.rows() - 1));
    }
    // Rows reach the device in pieces: a few rows in one piece at the end, many in several.
    void tsv_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("a few rows") << 0;
        QTest::newRow("several pieces") << 20000;
    }
    void tsv()
    {
        QFETCH(int, rows);
        FlexGrid g = sample();
        QByteArray expected = QStringLiteral("id\t名称\t金额\n7\t螺栓\t1234.5\n\t合计\t1234.5\n").toUtf8();
        for (int r = 0; r < rows; ++r) {
            g.addItem(QStringLiteral("%1\t螺母\t0.5").arg(r));
            expected += QByteArray::number(r) + "\t螺母\t0.5\n";
        }
        QCOMPARE(gridToTsv(g), expected);
    }
    // A device that takes nothing fails the write, though the rows never filled a piece.
    void aDeviceThatRefuses_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("tsv") << "tsv";
        QTest::newRow("csv") << "csv";
        QTest::newRow("jsonl") << "jsonl";
    }
    void aDeviceThatRefuses()
    {
        QFETCH(QString, format);
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        const bool written = format == QLatin1String("tsv") ? writeGridTsv(sample(), readOnly)
                             : format == QLatin1String("csv")
                                 ? writeGridCsv(sample(), readOnly)
                                 : writeGridJsonl(sample(), RecordsHeader{"r", "t", {}}, readOnly);
        QVERIFY(!written);
    }
    void json()
    {
        const QJsonObject o = QJsonDocument::fromJson(gridToJson(sample())).object();
        QCOMPARE(o["rows"].toInt(), 3);
        QCOMPARE(o["fixedRows"].toInt(), 1);
        QCOMPARE(o["hiddenCols"].toArray().first().toInt(), 0);
        QCOMPARE(o["shown"].toArray()[1].toArray()[2].toString(), QStringLiteral("1,234.50"));
        QCOMPARE(o["text"].toArray()[1].toArray()[0].toString(), QStringLiteral("7"));
        QCOMPARE(o["rowBackColors"].toObject()["2"].toString(), QStringLiteral("#e9e9b4"));
    }
    // The JSON is written as it goes, byte for byte as Qt's own writer lays the
    // same document out: quotes, backslashes and control characters escaped, row
    // colours keyed in text order ("10" before "2"), empty lists. Past a million
    // bytes of colours they are merged back from the spool's file.
    void jsonAsQtWritesIt_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("a few rows") << 9;
        QTest::newRow("colours beyond the spool's memory") << 160000;
    }
    void jsonAsQtWritesIt()
    {
        QFETCH(int, rows);
        FlexGrid g = sample();
        for (int r = 0; r < rows; ++r) {
            g.addRow({QString(),
                      QStringLiteral("a\"b\\c\x01"
                                     "d/é"),
                      QString()});
            if (r % 9 != 4)
                g.setRowBackColor(g.rows() - 1, GridColor(255, 255, r % 256));
        }
        FlexGrid empty(1, 1);
        for (const FlexGrid &grid : {g, empty}) {
            const QJsonDocument parsed = QJsonDocument::fromJson(gridToJson(grid));
            QVERIFY(parsed.isObject());
            QCOMPARE(gridToJson(grid), parsed.toJson(QJsonDocument::Indented));
        }
        QCOMPARE(QJsonDocument::fromJson(gridToJson(g))["text"][3][1].toString(), QStringLiteral("a\"b\\c\x01"
                                                                                                 "d/é"));
    }
};

QTEST_GUILESS_MAIN(tst_GridOutput)
#include "tst_gridoutput.moc"
