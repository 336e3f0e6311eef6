/*
 * Builds the criteria dialog of the goods receive/issue detail and runs it into a result window.
 * Its widgets are named like the controls HeadlessGoodsDetail declares (dtp1(i), chk(i), txt(i),
 * PC(0)), and reportCriteria reads them through those declarations, so the dialog and a headless
 * run share one Criteria. OK checks the date order, then confirm calls findInfo, which creates the
 * result window on first use and fills it with GoodsDetail::fill. criteriaLine gives a one-line
 * summary of the choices.
 */
#include "reports/goodsdetail/widgets/goodsdetailfind.h"

#include "controls/widgets/datebox.h"
#include "reports/goodsdetail/headlessgoodsdetail.h"
#include "reports/widgets/typedcriteria.h"

#include "controls/widgets/codedcombobox.h"
#include "view/widgets/resultwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallow {

GoodsDetailFind::GoodsDetailFind(ReportContext &context, QWidget *parent)
    : CriteriaDialog(context, parent)
{
    setObjectName(GoodsDetail::findName);
    setWindowTitle(GoodsDetail::title);
    auto *dates = new QGroupBox(tr("单据日期"), this);
    auto *dateRow = new QHBoxLayout(dates);
    for (int i = 0; i < 2; ++i) {
        dtp1[i] = new DateBox(dates);
        dtp1[i]->setObjectName(QStringLiteral("dtp1(%1)").arg(i));
        dtp1[i]->setCalendarPopup(true);
        dtp1[i]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        dateRow->addWidget(dtp1[i]);
        if (i == 0)
            dateRow->addWidget(new QLabel(tr("至"), dates));
    }
    auto *kinds = new QGroupBox(tr("单据类型"), this);
    auto *kindGrid = new QGridLayout(kinds);
    for (int i = 0; i < 9; ++i) {
        chk[i] = new QCheckBox(GoodsDetail::billKinds()[size_t(i)].caption, kinds);
        chk[i]->setObjectName(QStringLiteral("chk(%1)").arg(i));
        chk[i]->setChecked(true);
        // Three boxes to a row: chk(4) goes to row 1, column 1.
        kindGrid->addWidget(chk[i], i / 3, i % 3);
    }
    // Each range adds code boxes txt(from) and txt(from+1), each followed by its seek button, with
    // 至 between them. Items use txt(0)/txt(1) with class 3 and warehouses txt(2)/txt(3) with class
    // 4; the class is also stored as the Tag property.
    auto range = [this](const QString &caption, int from, int itemClass) {
        auto *box = new QGroupBox(caption, this);
        auto *row = new QHBoxLayout(box);
        for (int index : {from, from + 1}) {
            QLineEdit *edit = addCodeBox(QStringLiteral("txt"), index, itemClass);
            edit->setProperty("Tag", itemClass);
            row->addWidget(edit);
            row->addWidget(seekButton(index));
            if (index == from)
                row->addWidget(new QLabel(tr("至"), box));
        }
        return box;
    };
    PC0 = new CodedComboBox(this);
    PC0->setObjectName(QStringLiteral("PC(0)"));
    auto *status = new QHBoxLayout;
    status->addWidget(new QLabel(tr("单据状态："), this));
    status->addWidget(PC0);
    status->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdXPOK);
    buttons->addWidget(cmdXPClose);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(dates);
    outer->addWidget(kinds);
    outer->addWidget(range(tr("物料编码"), 0, 3));
    outer->addWidget(range(tr("仓库编码"), 2, 4));
    outer->addLayout(status);
    outer->addLayout(buttons);
    connect(cmdXPOK, &QPushButton::clicked, this, &GoodsDetailFind::cmdXPOK_Click);
}

// The constructor sets neither dates nor PC(0)'s items. Here both dates become today, and the list
// gets the same two codes the headless PC(0) declares, selected at 全部.
void GoodsDetailFind::Form_Load()
{
    dtp1[0]->setDate(QDate::currentDate());
    dtp1[1]->setDate(QDate::currentDate());
    PC0->setItems(
        {{QStringLiteral("审核"), QStringLiteral("1")}, {QStringLiteral("全部"), QStringLiteral("2")}});
    PC0->setDropDownRows(2);
    PC0->selectCaption(QStringLiteral("全部"));
}

GoodsDetail::Criteria GoodsDetailFind::reportCriteria() const
{
    return typedCriteria<HeadlessGoodsDetail>(*this);
}

ResultWindow *GoodsDetailFind::result() const
{
    return qobject_cast<ResultWindow *>(resultWindow());
}

bool GoodsDetailFind::findInfo()
{
    // The window is made once and reused by later runs from this dialog.
    if (!result()) {
        auto *window = new ResultWindow(
            m_context, ResultWindow::Config::named(ReportKey::GoodsInOutDetail, GoodsDetail::formName,
                                                   GoodsDetail::title, GoodsDetail::reportTypeId));
        window->button(QStringLiteral("Refresh"))->setEnabled(false); // no action in this window
        window->setCriteriaDialog(this);
        setResultWindow(window);
    }
    const SessionSettings &s = m_context.session.settings();
    return fillResult(result(), [&](Connection &connection, FlexGrid &grid) {
        return GoodsDetail::fill(connection, grid, reportCriteria(), s.gLoginUserId, s.intZeroNumber);
    });
}

void GoodsDetailFind::cmdXPOK_Click()
{
    // A from date after the to date stops here without running.
    if (!checkDateOrder(dtp1[0], dtp1[1]))
        return;
    confirm([this] { return findInfo(); });
}

QString GoodsDetailFind::criteriaLine() const
{
    QStringList kinds;
    for (QCheckBox *box : chk)
        if (box->isChecked())
            kinds << box->text();
    // With all nine boxes checked the line says 全部; otherwise it lists the captions of the checked
    // boxes joined by 、.
    const QString kindText = kinds.size() == int(std::size(chk)) ? tr("全部") : kinds.join(u'、');
    return QStringList{dateRange(tr("日期"), dtp1[0], dtp1[1]), codeRange(tr("物料"), 0, 1),
                       codeRange(tr("仓库"), 2, 3), tr("单据类型：") + kindText,
                       tr("单据状态：") + PC0->currentText()}
        .join(QStringLiteral("　"));
}

} // namespace tallow
