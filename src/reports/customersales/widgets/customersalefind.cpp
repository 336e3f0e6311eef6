/*
 * Criteria dialog shared by the detail and summary customer sales reports; the detail flag adds
 * the salesperson code range and the 分级汇总 check. The constructor only lays out widgets. Form_Load
 * must run before use: it fills the coded lists, reading the sales methods from the database, sets
 * both dates to today and creates the picker. On OK, cmdXPOK_Click checks the dates and the list
 * codes, and builds the condition text through reportCriteria and addMainSql. find then sets up
 * and fills the grid of a result window that is created once and reused.
 */
#include "reports/customersales/widgets/customersalefind.h"
#include "controls/widgets/datebox.h"

#include "controls/widgets/codedcombobox.h"
#include "controls/widgets/flexgridview.h"
#include "reports/customersales/customersaledetail.h"
#include "reports/customersales/customersalesum.h"
#include "reports/customersales/widgets/customersaleresult.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace tallow {

CustomerSaleFind::CustomerSaleFind(ReportContext &context, bool detail, QWidget *parent)
    : CriteriaDialog(context, parent)
    , m_detail(detail)
{
    setObjectName(detail ? QStringLiteral("customerSaleDetailFind") : QStringLiteral("customerSaleSumFind"));
    setWindowTitle(detail ? CustomerSaleDetail::title : CustomerSaleSum::title);
    setSelectOnFocus(true);

    SSTab1 = new QTabWidget(this);
    auto *page = new QWidget(SSTab1);
    SSTab1->addTab(page, tr("条件"));
    auto *grid = new QGridLayout(page);
    auto label = [page](const QString &text) { return new QLabel(text, page); };
    auto date = [page](const QString &name) {
        auto *d = new DateBox(page);
        d->setObjectName(name);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        return d;
    };
    DTPicker1 = date(QStringLiteral("DTPicker1"));
    DTPicker2 = date(QStringLiteral("DTPicker2"));
    grid->addWidget(label(tr("起始日期:")), 0, 0);
    grid->addWidget(DTPicker1, 0, 1);
    grid->addWidget(label(tr("截止日期:")), 0, 3);
    grid->addWidget(DTPicker2, 0, 4);

    // Each tuple holds a caption, the index of the first of its two code boxes, and the item class
    // those boxes look up. Boxes 0–1 are item, 2–3 customer and 4–5 salesperson.
    const QList<std::tuple<QString, int, int>> pairs = {
        {tr("物料代码:"), 0, ItemClassCode::Item},
        {tr("客户代码:"), 2, ItemClassCode::Customer},
        {tr("业务员代码:"), 4, ItemClassCode::Employee},
    };
    int row = 1;
    for (const auto &[caption, first, itemClass] : pairs) {
        // The summary dialog stops before the salesperson pair, so it only has boxes 0 to 3.
        if (first == 4 && !detail)
            break;
        for (int side = 0; side < 2; ++side) {
            QLineEdit *box = addCodeBox(QStringLiteral("txt"), first + side, itemClass);
            auto *cell = new QHBoxLayout;
            cell->setSpacing(1);
            cell->addWidget(box);
            cell->addWidget(seekButton(first + side));
            // The "from" side takes grid columns 0–1 and the "to" side columns 3–4. Column 2 is
            // the gap given a minimum width below.
            grid->addWidget(label(side == 0 ? caption : tr("至:")), row, side * 3);
            grid->addLayout(cell, row, side * 3 + 1);
        }
        ++row;
    }
    // The captions are indexed like PC: 0 is hook status, 1 bill status and 2 sales method.
    const QStringList listCaptions{tr("钩稽状态:"), tr("单据状态:"), tr("销售方式:")};
    for (int i = 0; i < 3; ++i) {
        PC[i] = new CodedComboBox(page);
        PC[i]->setObjectName(QStringLiteral("PC(%1)").arg(i));
    }
    // On the form: 单据状态, 钩稽状态, 销售方式.
    grid->addWidget(label(listCaptions[1]), row, 0);
    grid->addWidget(PC[1], row, 1);
    grid->addWidget(label(listCaptions[0]), row, 3);
    grid->addWidget(PC[0], row, 4);
    ++row;
    grid->addWidget(label(listCaptions[2]), row, 0);
    grid->addWidget(PC[2], row, 1);
    if (detail) {
        Check1 = new QCheckBox(tr("分级汇总"), page);
        Check1->setObjectName(QStringLiteral("Check1"));
        // Check1 exists only in the detail dialog, and the code elsewhere tests it for null or
        // reads it only when m_detail is set.
        Check1->setChecked(true);
        grid->addWidget(Check1, row, 3, 1, 2);
    }
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdXPOK);
    buttons->addWidget(cmdXPClose);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(SSTab1);
    outer->addLayout(buttons);
    connect(cmdXPOK, &QPushButton::clicked, this, &CustomerSaleFind::cmdXPOK_Click);
}

CustomerSaleFind::~CustomerSaleFind() = default;

DbStatus CustomerSaleFind::Form_Load()
{
    // An error opening the database is returned before any list or date is set.
    ConnectionScope scope(m_context.session.db);
    if (!scope.ok())
        return scope.status();
    setComboInfo();
    DTPicker1->setDate(QDate::currentDate());
    DTPicker2->setDate(QDate::currentDate());
    m_picker = m_context.pickers.create();
    return DbStatus::success();
}

void CustomerSaleFind::setComboInfo()
{
    PC[1]->setItems(CustomerSaleLists::billStatus());
    PC[0]->setItems(CustomerSaleLists::hookStatus());
    PC[2]->clear();
    // The 全部 entry is coded -1 and added before the rows read from the database.
    PC[2]->addCodedItem(QStringLiteral("全部"), QStringLiteral("-1"));
    auto rs = m_context.session.db.connection().query(CustomerSaleLists::saleMethodQuery);
    if (!rs) {
        m_context.report(rs.error(), MessageIcon::Exclamation);
    } else {
        const int name = rs->indexOf(u"fname");
        const int id = rs->indexOf(u"fitemid");
        while (rs->next())
            PC[2]->addCodedItem(rs->text(name), rs->text(id)); // rows added so far stay on an error
        if (rs->failed())
            m_context.report(rs->error(), MessageIcon::Exclamation);
    }
    for (CodedComboBox *list : PC) {
        list->setDropDownRows(3);
        list->selectCaption(QStringLiteral("全部"));
    }
}

std::optional<CustomerSaleCriteria> CustomerSaleFind::reportCriteria() const
{
    CustomerSaleCriteria c;
    c.startDate = DTPicker1->date();
    c.endDate = DTPicker2->date();
    // Only the code boxes this dialog created are read: four for the summary, six for the detail.
    for (int i = 0; i < (m_detail ? 6 : 4); ++i)
        c.codes[size_t(i)] = codeBox(i)->text();
    // If any of the three lists gives no usable code, no criteria are returned. cmdXPOK_Click
    // reports that case as a code that is not a valid integer.
    const auto hook = PC[0]->code(), bill = PC[1]->code(), method = PC[2]->code();
    if (!hook || !bill || !method)
        return std::nullopt;
    c.hookStatus = *hook;
    c.billStatus = *bill;
    c.saleMethod = *method;
    // Check1 is null in the summary dialog, so the summary always has levelSubtotals false.
    c.levelSubtotals = Check1 && Check1->isChecked();
    c.exactCodes = exactCodes();
    return c;
}

QString CustomerSaleFind::addMainSql() const
{
    const auto c = reportCriteria();
    // The empty string stands for criteria that could not be read. cmdXPOK_Click rejects that case
    // before it calls this.
    return c ? customerSaleCondition(*c, m_detail) : QString();
}

CustomerSaleResult *CustomerSaleFind::result() const
{
    return qobject_cast<CustomerSaleResult *>(resultWindow());
}

CustomerSaleResult *CustomerSaleFind::ensureResult()
{
    // The window is made on the first find, linked back to this dialog, and reused by later finds.
    if (!result()) {
        auto *window = new CustomerSaleResult(m_context, m_detail);
        window->setCriteriaDialog(this);
        setResultWindow(window);
    }
    return result();
}

bool CustomerSaleFind::find(const QString &strSql)
{
    CustomerSaleResult *window = ensureResult();
    FlexGrid &grid = window->grid();
    const int decimals = m_context.session.settings().intZeroNumber;
    if (m_detail)
        CustomerSaleDetail::setupGrid(grid, decimals);
    else
        CustomerSaleSum::setupGrid(grid, decimals);
    window->gridFilled(); // the headings show even when the database cannot be opened
    return fillResult(
        window,
        [&](Connection &connection, FlexGrid &filled) {
            // Check1 is read only in the detail branch, where the constructor created it.
            return m_detail ? CustomerSaleDetail::fill(connection, filled, strSql, Check1->isChecked())
                            : CustomerSaleSum::fill(connection, filled, strSql);
        },
        MessageIcon::Exclamation);
}

void CustomerSaleFind::cmdXPOK_Click()
{
    // The date order is checked first, then the list codes; the condition is built only when both
    // pass.
    if (!checkDateOrder(DTPicker1, DTPicker2))
        return;
    if (!reportCriteria()) {
        m_context.messenger.message(tr("列表中选中的代码不是有效的整数，请重新选择。"), MessageIcon::Critical,
                                    m_context.title());
        return;
    }
    const QString strSql = addMainSql();
    confirm([&] { return find(strSql); });
}

void CustomerSaleFind::getBasicInfo(int index)
{
    QLineEdit *box = codeBox(index);
    if (!box || !m_picker)
        return;
    // The box index gives the class to look up: 0–1 item, 2–3 customer, 4 and above salesperson.
    // This matches the pairs laid out in the constructor.
    const int itemClass = index < 2   ? ItemClassCode::Item
                          : index < 4 ? ItemClassCode::Customer
                                      : ItemClassCode::Employee;
    const QString cs = m_context.session.settings().DBConnectionString;
    m_picker->setStartText(box->text().trimmed());
    const DbStatus st = m_picker->pick(itemClass, QStringLiteral("fNumber"), QString(), cs, 1,
                                       pickerAccessCode, 0, QString(), QString());
    if (!st) {
        m_context.report(st.error(), MessageIcon::Exclamation);
        return;
    }
    // An empty picked number leaves the typed text in place. Either way, the whole text is
    // selected afterwards.
    if (!m_picker->pickedNumber().isEmpty())
        box->setText(m_picker->pickedNumber());
    box->setSelection(0, int(box->text().size()));
}

QString CustomerSaleFind::criteriaLine() const
{
    // The line shows the dates, the item and customer ranges, the salesperson range for the detail
    // report, then bill and hook status; the sales method is not shown. The parts are joined with
    // an ideographic space.
    QStringList parts{dateRange(tr("日期"), DTPicker1, DTPicker2), codeRange(tr("物料"), 0, 1),
                      codeRange(tr("客户"), 2, 3)};
    if (m_detail)
        parts << codeRange(tr("业务员"), 4, 5);
    parts << tr("单据状态：") + PC[1]->currentText() << tr("钩稽状态：") + PC[0]->currentText();
    return parts.join(QStringLiteral("　"));
}

} // namespace tallow
