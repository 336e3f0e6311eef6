/*
 * Tests ControlSet, which holds declared input controls, each with a name, a caption, a type and
 * an apply callback that writes into a caller's field. Its set() parses a text value for a named
 * control and returns an optional refusal message; an accepted value reaches apply, while a
 * refused one leaves the field at its default. Names match regardless of case and blanks, grid
 * cells are addressed as name(row,column) within the declared bounds, code lengths count
 * characters rather than UTF-16 units, and help() gives one line per declaration. Criteria is
 * checked to merge entries under the same naming rule, keeping the first spelling.
 */
#include "criteria/controldecl.h"
#include "criteria/criteria.h"

#include <QTest>

using namespace tallow;

class tst_ControlDecl : public QObject
{
    Q_OBJECT

    struct Fields
    {
        // Targets of the apply callbacks; their defaults are what a refused value leaves behind,
        // for example an invalid QDate printing as empty text and tick staying true.
        QDate date;
        QString code;
        bool tick = true;
        qint16 status = 0;
        int year = 0;
        QString cell;
    };

    // The callbacks capture f by reference, so the returned set must not outlive the Fields it was
    // built on; each test keeps both in one scope.
    static ControlSet controls(Fields &f)
    {
        ControlSet set;
        set.declare(dateControl("DTPicker1", "截止日期", f.date));
        set.declare(codeControl("Te(0)", "客户代码（从）", f.code));
        set.declare(checkControl("Check1", "按仓库汇总", f.tick));
        // Each choice pairs a caption with a code; either may be given, and apply receives the
        // code, so 审核 stores 1 and 2 stores 2.
        set.declare({.name = "PC(0)",
                     .caption = "单据状态",
                     .type = ControlType::Choice,
                     .choices = {{"审核", "1"}, {"全部", "2"}},
                     .apply = [&f](const QVariant &v) { f.status = qint16(v.toInt()); }});
        set.declare({.name = "txt(0)",
                     .caption = "从年",
                     .type = ControlType::Integer,
                     .apply = [&f](const QVariant &v) { f.year = v.toInt(); }});
        // Apply receives a list of row, column and text; with ten rows and ten columns, fps1(2,7)
        // stores "2,7=A01", while row 11 is refused and the message gives the range 行 1-10.
        set.declare(
            {.name = "fps1",
             .caption = "条件表格",
             .type = ControlType::GridCell,
             .rows = 10,
             .columns = 10,
             .apply = [&f](const QVariant &v) {
                 const auto c = v.toList();
                 f.cell = QStringLiteral("%1,%2=%3").arg(c[0].toInt()).arg(c[1].toInt()).arg(c[2].toString());
             }});
        return set;
    }

private Q_SLOTS:
    void set_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error"); // a part of the error text, empty: taken
        QTest::addColumn<QString>("field"); // what the field holds afterwards
        QTest::newRow("date") << "DTPicker1"
                              << "2026-02-28"
                              << ""
                              << "2026-02-28";
        // The name matches Te(0) despite its case and the blanks, and a code keeps its text as
        // given, quote included.
        QTest::newRow("name in any case, blanks in brackets") << "te ( 0 )"
                                                              << "01'"
                                                              << ""
                                                              << "01'";
        // Only a plain date is taken; the refusal names the yyyy-MM-dd format.
        QTest::newRow("date with a time") << "DTPicker1"
                                          << "2026-02-28T00:00:00"
                                          << "yyyy-MM-dd"
                                          << "";
        QTest::newRow("date with SQL after it") << "DTPicker1"
                                                << "2020-01-01' or '1'='1"
                                                << "yyyy-MM-dd"
                                                << "";
        QTest::newRow("date of no day") << "DTPicker1"
                                        << "2026-02-30"
                                        << "yyyy-MM-dd"
                                        << "";
        QTest::newRow("tick off") << "Check1"
                                  << "0"
                                  << ""
                                  << "false";
        // A check box takes only 0 or 1, so "yes" is refused and tick keeps its default true.
        QTest::newRow("tick of yes") << "Check1"
                                     << "yes"
                                     << "0 或 1"
                                     << "true";
        QTest::newRow("choice by caption") << "PC(0)"
                                           << "审核"
                                           << ""
                                           << "1";
        QTest::newRow("choice by code") << "PC(0)"
                                        << "2"
                                        << ""
                                        << "2";
        // An unlisted choice is refused with the captions listed as 审核|全部, and status stays 0.
        QTest::newRow("choice not listed") << "PC(0)"
                                           << "未审核"
                                           << "审核|全部"
                                           << "0";
        // Blanks around an integer are trimmed, while Chinese numerals are refused with a message
        // mentioning 整数.
        QTest::newRow("integer") << "txt(0)"
                                 << " 2026 "
                                 << ""
                                 << "2026";
        QTest::newRow("not an integer") << "txt(0)"
                                        << "二〇二六"
                                        << "整数"
                                        << "0";
        QTest::newRow("grid cell") << "fps1(2,7)"
                                   << "A01"
                                   << ""
                                   << "2,7=A01";
        QTest::newRow("grid cell outside") << "fps1(11,7)"
                                           << "A01"
                                           << "行 1-10"
                                           << "";
        // Limits count characters as the server does: an emoji (two UTF-16 units) is one.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xA6"); // 📦
        // The limit is 40 characters: 40 emoji are taken, while 41 are refused and the message
        // gives the count.
        QTest::newRow("a code of 40 emoji") << "Te(0)" << emoji.repeated(40) << "" << emoji.repeated(40);
        QTest::newRow("a code of 41 emoji") << "Te(0)" << emoji.repeated(41) << "这里有 41 个"
                                            << "";
        // Only Te(0) is declared, so Te(9) is refused and the message names it.
        QTest::newRow("unknown control") << "Te(9)"
                                         << "x"
                                         << "没有控件 Te(9)"
                                         << "";
    }
    void set()
    {
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, error);
        QFETCH(QString, field);
        Fields f;
        const auto refused = controls(f).set("moneyAge", control, value);
        // When the value is accepted, the failure message reads "taken".
        QVERIFY2(refused.has_value() == !error.isEmpty(), qPrintable(refused.value_or("taken")));
        if (refused)
            QVERIFY2(refused->contains(error), qPrintable(*refused));
        // The name is normalised the same way declarations match it, and the field is then chosen
        // by its prefix; grid cell names fall through to cell.
        const QString n = control.simplified().remove(u' ').toLower();
        const QString held = n.startsWith("dtpicker") ? f.date.toString(Qt::ISODate)
                             : n.startsWith("te")     ? f.code
                             : n.startsWith("check")  ? QVariant(f.tick).toString()
                             : n.startsWith("pc")     ? QString::number(f.status)
                             : n.startsWith("txt")    ? QString::number(f.year)
                                                      : f.cell;
        QCOMPARE(held, field);
    }

    // A criteria value names its controls by the declarations' rule: a drill-down's "TE(0)" and a
    // dialog's "Te(0)" are one control, so that one does not stand beside the other.
    void criteriaNameControlsAsDeclared()
    {
        Criteria c;
        c.set(QStringLiteral("Te(0)"), QStringLiteral("A"));
        // The same control under another spelling replaces the value instead of adding a second
        // entry.
        c.set(QStringLiteral("te ( 0 )"), QStringLiteral("B"));
        QCOMPARE(c.entries().size(), 1);
        QCOMPARE(c.value(QStringLiteral("TE(0)")), QStringLiteral("B"));
        QVERIFY(!c.has(QStringLiteral("Te(1)")));
        QCOMPARE(c.entries().first().first, QStringLiteral("Te(0)")); // the name it was first given keeps
    }

    // The help lists every control with what it takes and its default.
    void help()
    {
        Fields f;
        // Six lines in declaration order: the date's default is today, the check box's default 1
        // follows tick's starting value true, a choice lists its captions, and a grid cell is
        // shown as (行,列)=值.
        const QStringList lines = controls(f).help();
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QStringLiteral("DTPicker1=yyyy-MM-dd  截止日期（默认：今天）"));
        QCOMPARE(lines[2], QStringLiteral("Check1=0|1  按仓库汇总（默认：1）"));
        QCOMPARE(lines[3], QStringLiteral("PC(0)=审核|全部  单据状态"));
        QCOMPARE(lines[5], QStringLiteral("fps1(行,列)=值  条件表格"));
    }
};

QTEST_GUILESS_MAIN(tst_ControlDecl)
#include "tst_controldecl.moc"
