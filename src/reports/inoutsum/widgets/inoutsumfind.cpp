/*
 * Criteria dialog shared by both reports. The constructor builds the date, two code ranges and the
 * kind's check boxes, ordering the ranges and grouping the boxes differently for the daily kind.
 * OK runs cmdXPOK_Click, which builds the filter with addMainSql, records the by-warehouse flag in
 * IntType, then through confirm lays out the headings and fills the result window. Form_Load
 * creates the picker that getBasicInfo needs, and the result window is created on first use and
 * reused afterwards.
 */
#include "reports/inoutsum/widgets/inoutsumfind.h"
#include "controls/widgets/datebox.h"

#include "reports/inoutsum/widgets/inoutsumresult.h"

#include <QCheckBox>
#include <QCoreApplication>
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

InOutSumFind::InOutSumFind(ReportContext &context, const InOutSum::Kind &kind, QWidget *parent)
    : CriteriaDialog(context, parent)
    , m_kind(kind)
{
    setObjectName(kind.findName);
    setWindowTitle(kind.title);
    auto *top = new QHBoxLayout;
    DTPicker1 = new DateBox(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    top->addWidget(new QLabel(kind.dateLabel, this));
    top->addWidget(DTPicker1);
    top->addStretch();

    // Within a range the left box comes first in tab order: Te(0), Te(1) and Te(3), Te(2).
    auto rangeBox = [this](const QString &caption, int from, int to, int itemClass) {
        auto *box = new QGroupBox(caption, this);
        auto *row = new QHBoxLayout(box);
        for (int index : {from, to}) {
            row->addWidget(addCodeBox(QStringLiteral("Te"), index, itemClass));
            row->addWidget(seekButton(index));
            if (index == from)
                row->addWidget(new QLabel(tr("至"), box));
        }
        return box;
    };
    // The daily report asks for the warehouses first.
    QGroupBox *first = kind.daily ? rangeBox(tr("仓库代码"), 3, 2, 4) : rangeBox(tr("物料代码"), 0, 1, 3);
    QGroupBox *second = kind.daily ? rangeBox(tr("物料代码"), 0, 1, 3) : rangeBox(tr("仓库代码"), 3, 2, 4);

    for (int i = 1; i <= InOutSum::checkCount(kind); ++i) {
        Check[i] = new QCheckBox(InOutSum::checkCaption(kind, i), this);
        Check[i]->setObjectName(QStringLiteral("Check%1").arg(i));
    }
    // Only the summary has a locked-item box; it starts checked to match the default
    // Options::lockedItems.
    if (!kind.daily)
        Check[4]->setChecked(true); // 包含禁用物料
    auto checkBox = [this](const QString &caption, std::initializer_list<int> numbers) {
        auto *box = new QGroupBox(caption, this);
        auto *column = new QVBoxLayout(box);
        for (int n : numbers)
            column->addWidget(Check[n]);
        return box;
    };
    auto *options = new QHBoxLayout;
    if (kind.daily) {
        options->addWidget(checkBox(tr("条件"), {1, 2, 3, 4, 5}));
    } else {
        // The summary lists its boxes in reverse within each group; options are still matched by
        // box number, not position.
        options->addWidget(checkBox(tr("条件"), {6, 5, 4}));
        options->addWidget(checkBox(tr("排序"), {3, 2, 1}));
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdXPOK);
    buttons->addWidget(cmdXPClose);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(first);
    outer->addWidget(second);
    outer->addLayout(options);
    outer->addLayout(buttons);
    connect(cmdXPOK, &QPushButton::clicked, this, &InOutSumFind::cmdXPOK_Click);
}

InOutSumFind::~InOutSumFind() = default;

void InOutSumFind::Form_Load()
{
    IntType = 0;
    m_picker = m_context.pickers.create();
    // Kind B prepares its picker with the option first, then the connection.
    m_picker->setPickOption(0);
    m_picker->setConnectString(m_context.session.settings().DBConnectionString);
    DTPicker1->setDate(QDate::currentDate());
}

InOutSum::Options InOutSumFind::options() const
{
    InOutSum::Options o;
    // Each box sets its own option by number, so the daily Check4 sets hideNoMovement.
    for (int n = 1; n <= InOutSum::checkCount(m_kind); ++n)
        *InOutSum::optionOf(o, m_kind, n) = Check[n]->isChecked();
    // byWarehouse comes from IntType, the flag recorded at OK, which overrides the value Check1
    // gave it in the loop above.
    o.byWarehouse = IntType == 1;
    return o;
}

std::optional<QString> InOutSumFind::addMainSql()
{
    ConnectionScope scope(m_context.session.db);
    // On a failed connection the reason is shown as critical and no filter is returned.
    if (!scope.ok()) {
        m_context.report(scope.status().error(), MessageIcon::Critical);
        return std::nullopt;
    }
    // codeBox(3) is passed before codeBox(2) because it holds the warehouse "from" code.
    auto text =
        InOutSum::condition(scope.connection(), codeBox(0)->text(), codeBox(1)->text(), codeBox(3)->text(),
                            codeBox(2)->text(), m_context.session.settings().gLoginUserId);
    if (!text) {
        m_context.report(text.error(), MessageIcon::Critical);
        return std::nullopt;
    }
    return text.value();
}

InOutSumResult *InOutSumFind::result() const
{
    return qobject_cast<InOutSumResult *>(resultWindow());
}

InOutSumResult *InOutSumFind::ensureResult()
{
    // Created and attached only once; later OKs reuse the same window.
    if (!result()) {
        auto *window = new InOutSumResult(m_context, m_kind);
        window->setCriteriaDialog(this);
        setResultWindow(window);
    }
    return result();
}

bool InOutSumFind::setResultTitle()
{
    // beginLayout comes before the headings are laid out, and gridFilled after.
    ensureResult()->beginLayout();
    InOutSum::setupGrid(result()->grid(), m_kind, IntType == 1, m_context.session.settings().intZeroNumber);
    result()->gridFilled();
    return true;
}

bool InOutSumFind::find(const QString &strSql)
{
    return fillResult(
        ensureResult(),
        [&](Connection &connection, FlexGrid &grid) {
            return InOutSum::fill(connection, grid, m_kind, DTPicker1->date(), options(), strSql);
        },
        MessageIcon::Exclamation);
}

void InOutSumFind::cmdXPOK_Click()
{
    const auto strSql = addMainSql();
    if (!strSql)
        return; // the reason was shown; nothing runs without the user's rights
    // Set before confirm so setResultTitle, options() and the result window's layoutKey all see
    // this OK's choice.
    IntType = Check[1]->isChecked() ? 1 : 0;
    confirm([&] {
        setResultTitle();
        return find(*strSql);
    });
}

void InOutSumFind::getBasicInfo(int index)
{
    QLineEdit *box = codeBox(index);
    if (!box || !m_picker)
        return;
    // Boxes 0 and 1 pick items (class 3), boxes 2 and 3 warehouses (class 4), the same classes
    // rangeBox gives them.
    const int itemClass = index < 2 ? 3 : 4;
    m_picker->setStartText(box->text().trimmed());
    const DbStatus st = m_picker->pick(itemClass, QStringLiteral("fNumber"), QString(),
                                       m_context.session.settings().DBConnectionString, 1, pickerAccessCode,
                                       0, QString(), QString());
    if (!st) {
        m_context.messenger.message(st.error().userText(), MessageIcon::None, QString());
        return;
    }
    // An empty pick leaves the box text as it was.
    if (!m_picker->pickedNumber().isEmpty())
        box->setText(m_picker->pickedNumber());
}

QString InOutSumFind::criteriaLine() const
{
    // The date's label is the report's own text, as the dialog shows it.
    QString dateLabel = QCoreApplication::translate("Report", m_kind.dateLabel.toUtf8().constData());
    // Example: "Date:" gains a blank before the date, while "日期：" ends with a full-width colon and
    // is left as it is.
    if (dateLabel.endsWith(u':')) // an English label: a blank before the date, as "：" leaves room
        dateLabel += u' ';
    QStringList parts{dateLabel + DTPicker1->date().toString(Qt::ISODate), codeRange(tr("物料"), 0, 1),
                      codeRange(tr("仓库"), 3, 2)};
    for (int i = 1; i <= InOutSum::checkCount(m_kind); ++i)
        if (Check[i] && Check[i]->isChecked())
            parts << Check[i]->text();
    // Parts are joined with an ideographic space.
    return parts.join(QStringLiteral("　"));
}

} // namespace tallow
