/*
 * Provides the criteria dialog of the sales gross profit report. It offers three mode buttons,
 * customer and item code ranges with picker buttons, and two date boxes. On OK it checks the date
 * order and runs `find` for the checked mode. `find` creates the result window once, writes the
 * mode digit into the hidden `txt1`, and reads the criteria through
 * `typedCriteria<HeadlessSaleGets>`. It then fills the result grid with `SaleGets::fill`. A
 * successful fill hides the dialog and brings the result window forward.
 */
#include "reports/salegets/widgets/salegetsfind.h"

#include "controls/widgets/datebox.h"
#include "reports/salegets/headlesssalegets.h"
#include "reports/widgets/typedcriteria.h"

#include "reports/salegets/widgets/salegetsresult.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tallow {

// `Option[0]` is left null and `captions[0]` empty, so buttons 1 to 3 match the mode numbers.
// Option1 starts checked, matching the default `Mode::CustomerDetail`.
SaleGetsFind::SaleGetsFind(ReportContext &context, QWidget *parent)
    : CriteriaDialog(context, parent)
{
    setObjectName(SaleGets::findName);
    setWindowTitle(SaleGets::title);
    auto *modes = new QGroupBox(tr("查找依据"), this);
    auto *modeRow = new QHBoxLayout(modes);
    const QStringList captions{QString(), tr("按客户(明细)"), tr("按客户(汇总)"), tr("按存货(汇总)")};
    for (int i = 1; i <= 3; ++i) {
        Option[i] = new QRadioButton(captions[i], modes);
        Option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        modeRow->addWidget(Option[i]);
    }
    Option[1]->setChecked(true);
    // Each range makes boxes at `from` and `from + 1`: customer boxes are txt 0 and 1 with picker
    // class 1, and item boxes are txt 2 and 3 with class 3.
    auto range = [this](const QString &caption, int from, int itemClass) {
        auto *box = new QGroupBox(caption, this);
        auto *row = new QHBoxLayout(box);
        for (int index : {from, from + 1}) {
            QLineEdit *edit = addCodeBox(QStringLiteral("txt"), index, itemClass);
            edit->setProperty("Tag", itemClass); // the picker class travels in the box's tag
            row->addWidget(edit);
            row->addWidget(seekButton(index));
            if (index == from)
                row->addWidget(new QLabel(tr("至"), box));
        }
        return box;
    };
    auto *dates = new QGroupBox(tr("日期"), this);
    auto *dateRow = new QHBoxLayout(dates);
    for (int i = 0; i < 2; ++i) {
        dtp[i] = new DateBox(dates);
        dtp[i]->setObjectName(QStringLiteral("dtp(%1)").arg(i));
        dtp[i]->setCalendarPopup(true);
        dtp[i]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        dateRow->addWidget(dtp[i]);
        if (i == 0)
            dateRow->addWidget(new QLabel(tr("至"), dates));
    }
    // This box is never shown; `find` writes the mode digit here, and the result window reads it
    // for its layout key.
    txt1 = new QLineEdit(this);
    txt1->setObjectName(QStringLiteral("txt1"));
    txt1->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdXPOK);
    buttons->addWidget(cmdXPClose);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(modes);
    outer->addWidget(range(tr("客户"), 0, 1));
    outer->addWidget(range(tr("存货"), 2, 3));
    outer->addWidget(dates);
    outer->addLayout(buttons);
    connect(cmdXPOK, &QPushButton::clicked, this, &SaleGetsFind::cmdXPOK_Click);
}

// Both dates are reset to today each time the form loads.
void SaleGetsFind::Form_Load()
{
    dtp[0]->setDate(QDate::currentDate());
    dtp[1]->setDate(QDate::currentDate());
}

SaleGets::Criteria SaleGetsFind::reportCriteria() const
{
    return typedCriteria<HeadlessSaleGets>(*this);
}

SaleGetsResult *SaleGetsFind::result() const
{
    return qobject_cast<SaleGetsResult *>(resultWindow());
}

// The result window is created on the first call and linked back to this dialog; later calls reuse
// it. `txt1` is set before the fill so the window's layout key already names the new mode.
// `c.mode` is overwritten after `reportCriteria`, so the mode argument wins over whatever `txt1`
// was read as.
bool SaleGetsFind::find(SaleGets::Mode mode)
{
    if (!result()) {
        auto *window = new SaleGetsResult(m_context);
        window->setCriteriaDialog(this);
        setResultWindow(window);
    }
    txt1->setText(QString::number(int(mode)));
    SaleGets::Criteria c = reportCriteria();
    c.mode = mode;
    return fillResult(result(), [&](Connection &connection, FlexGrid &grid) {
        // The session's `intZeroNumber` is passed as the number of quantity decimals.
        return SaleGets::fill(connection, grid, c, m_context.session.settings().intZeroNumber);
    });
}

void SaleGetsFind::cmdXPOK_Click()
{
    // When the dates are out of order, nothing is queried.
    if (!checkDateOrder(dtp[0], dtp[1]))
        return;
    // If neither Option1 nor Option2 is checked, the item summary runs.
    const bool filled = Option[1]->isChecked()   ? findDetailInfo()
                        : Option[2]->isChecked() ? findSumInfo()
                                                 : findItemSumInfo();
    // A failed fill leaves the dialog open and the result window unshown.
    if (!filled)
        return;
    hide();
    showCriteriaLine();
    result()->show();
    result()->raise();
    result()->activateWindow();
}

void SaleGetsFind::getBasicInfo(int index)
{
    pickWithOwnPicker(index);
}

// The mode text is the caption of the checked button; the parts are joined with a full-width
// space.
QString SaleGetsFind::criteriaLine() const
{
    QString mode;
    for (int i = 1; i <= 3; ++i)
        if (Option[i] && Option[i]->isChecked())
            mode = Option[i]->text();
    return QStringList{dateRange(tr("日期"), dtp[0], dtp[1]), codeRange(tr("客户"), 0, 1),
                       codeRange(tr("存货"), 2, 3), tr("方式：") + mode}
        .join(QStringLiteral("　"));
}

} // namespace tallow
