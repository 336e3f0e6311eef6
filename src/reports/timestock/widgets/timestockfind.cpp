/*
 * The stock-on-hand criteria dialog. It has a condition grid with code pickers, a list of saved
 * query schemes with save, delete and clear buttons, the per-batch tick and two sort options.
 * Form_Load prepares the pickers, restores the tick from the ini, loads the condition catalog and
 * scheme list, and opens the default scheme; the tick is written back when the dialog unloads. OK
 * builds the condition with addMainSql, then fillWindow gives the result window a refill closure
 * and runs it. On success the dialog hides and shows that window with its criteria line.
 */
#include "reports/timestock/widgets/timestockfind.h"

#include "controls/widgets/flexgridview.h"
#include "criteria/widgets/conditiongrid.h"
#include "reports/timestock/widgets/timestockresult.h"
#include "view/widgets/windowplace.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tallow {

TimeStockFind::TimeStockFind(ReportContext &context, QWidget *parent)
    : CriteriaDialog(context, parent)
{
    setObjectName(TimeStock::findName);
    setWindowTitle(TimeStock::findCaption);
    fitToScreen(*this, QSize(900, 470));

    fps1 = new ConditionGrid(this);
    // The grid asks for a value through this callback; pickValue serves only column 7.
    fps1->getBasicInfo = [this](int row, int col) { pickValue(row, col); };
    lv = new QListWidget(this);
    lv->setObjectName(QStringLiteral("lv"));
    connect(lv, &QListWidget::itemDoubleClicked, this, &TimeStockFind::lv_DblClick);
    const QStringList captions{tr("保存方案"), tr("删除方案"), tr("清空条件")};
    auto *schemeBox = new QGroupBox(tr("查询方案"), this);
    auto *schemeLayout = new QVBoxLayout(schemeBox);
    schemeLayout->addWidget(lv, 1);
    // Buttons 0, 1 and 2 save, delete and clear, each dispatched through Pic1_Click with its
    // index.
    for (int i = 0; i < 3; ++i) {
        Pic1[i] = new QPushButton(captions[i], schemeBox);
        Pic1[i]->setObjectName(QStringLiteral("Pic1(%1)").arg(i));
        // Not auto-default, so pressing Enter in the dialog does not fall to a scheme button.
        Pic1[i]->setAutoDefault(false);
        connect(Pic1[i], &QPushButton::clicked, this, [this, i] { Pic1_Click(i); });
        schemeLayout->addWidget(Pic1[i]);
    }

    chkBatch = new QCheckBox(tr("按批次汇总"), this);
    chkBatch->setObjectName(QStringLiteral("chkBatch"));
    Option3 = new QRadioButton(tr("按物料排序"), this);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option4 = new QRadioButton(tr("按仓库排序"), this);
    Option4->setObjectName(QStringLiteral("Option4"));
    // The two radio buttons share a parent and so exclude each other; by item is preselected, as
    // in the headless default.
    Option3->setChecked(true);

    auto *conditionBox = new QGroupBox(tr("查询条件"), this);
    auto *conditionLayout = new QVBoxLayout(conditionBox);
    conditionLayout->addWidget(fps1, 1);
    auto *options = new QHBoxLayout;
    options->addWidget(chkBatch);
    options->addSpacing(24);
    options->addWidget(Option3);
    options->addWidget(Option4);
    options->addStretch();
    conditionLayout->addLayout(options);

    auto *top = new QHBoxLayout;
    top->addWidget(conditionBox, 3);
    top->addWidget(schemeBox, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(tr("F7 或下拉选择代码；方案双击载入。"), this));
    buttons->addStretch();
    buttons->addWidget(cmdXPOK);
    buttons->addWidget(cmdXPClose);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addLayout(buttons);
    connect(cmdXPOK, &QPushButton::clicked, this, &TimeStockFind::cmdXPOK_Click);
    // The batch tick is saved on every unload, whether or not a query ran.
    connect(this, &CriteriaDialog::unloaded, this, &TimeStockFind::writeBatchTick);
}

TimeStockFind::~TimeStockFind() = default;

void TimeStockFind::Form_Load()
{
    Session &s = m_context.session;
    // Must be set before the catalog read below, which reads the id from the session.
    s.conditionSetId = TimeStock::conditionSetId;
    IntType = 0;
    for (auto &picker : m_pickers) {
        picker = m_context.pickers.create();
        picker->setConnectString(s.settings().DBConnectionString);
        picker->setPickOption(0);
    }
    s.profile.setPath(Profile::pathInFolder(s.settings().gAppPath));
    // A missing key reads as "0", leaving the tick clear.
    chkBatch->setChecked(s.profile.get(TimeStock::iniSection, TimeStock::iniKey, QStringLiteral("0")) ==
                         QLatin1String("1"));
    {
        ConnectionScope scope(s.db);
        // A failed connection or catalog read is reported, but loading goes on without a catalog.
        if (!scope.ok()) {
            m_context.report(scope.status().error(), MessageIcon::Critical);
        } else {
            auto catalog = ConditionCatalog::read(scope.connection(), s.conditionSetId);
            if (!catalog)
                m_context.report(catalog.error(), MessageIcon::Critical);
            else
                fps1->setCatalog(catalog.value());
        }
    }
    // getProject fills the list and records the default scheme's id; that scheme is loaded only
    // when the list loaded and a default id is set.
    if (getProject() && m_defaultId)
        getProjectInfoById(m_defaultId);
}

void TimeStockFind::writeBatchTick()
{
    m_context.session.profile.set(TimeStock::iniSection, TimeStock::iniKey,
                                  chkBatch->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TimeStockFind::getProject()
{
    ConnectionScope scope(m_context.session.db);
    if (!scope.ok()) {
        m_context.messenger.message(scope.status().error().userText(), MessageIcon::None, QString());
        return false;
    }
    auto schemes = QuerySchemes::list(scope.connection(), TimeStock::schemeType);
    if (!schemes) {
        m_context.messenger.message(schemes.error().userText(), MessageIcon::None, QString());
        return false;
    }
    lv->clear();
    for (const QueryScheme &scheme : schemes.value()) {
        auto *item = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileIcon), scheme.name, lv);
        // The key is "A" plus the id; lv_DblClick and Pic1_Click strip the "A" with mid(1), so
        // "A42" loads or deletes scheme 42.
        item->setData(Qt::UserRole, QStringLiteral("A%1").arg(scheme.id)); // the item's key
        // If several schemes are marked default, the last one listed wins.
        if (scheme.isDefault)
            m_defaultId = scheme.id;
    }
    return true;
}

bool TimeStockFind::getProjectInfoById(qint64 id)
{
    ConnectionScope scope(m_context.session.db);
    if (!scope.ok()) {
        m_context.messenger.message(scope.status().error().userText(), MessageIcon::None, QString());
        return false;
    }
    auto rows = QuerySchemes::load(scope.connection(), id, TimeStock::schemeType);
    if (!rows) {
        m_context.messenger.message(rows.error().userText(), MessageIcon::None, QString());
        return false;
    }
    // Cleared first, so rows left from an earlier scheme do not survive a shorter one; rows past
    // the grid's row count are dropped, and grid rows are 1-based.
    fps1->clearCell();
    for (int r = 0; r < rows->size() && r < ConditionGrid::rowCount_; ++r)
        fps1->setRow(r + 1, rows->at(r));
    fps1->getComboList();
    return true;
}

bool TimeStockFind::saveProject(bool isDefault)
{
    // A cancelled prompt returns quietly; an empty name gets a message instead.
    const auto name = m_context.messenger.input(tr("请输入方案名称"), m_context.title());
    if (!name)
        return false;
    if (name->isEmpty()) {
        m_context.messenger.message(tr("请输入方案名称!"), MessageIcon::None, m_context.title());
        return false;
    }
    {
        ConnectionScope scope(m_context.session.db);
        if (!scope.ok()) {
            m_context.messenger.message(scope.status().error().userText(), MessageIcon::None, QString());
            return false;
        }
        auto id =
            QuerySchemes::save(scope.connection(), TimeStock::schemeType, *name, isDefault, fps1->rows());
        if (!id) {
            m_context.messenger.message(id.error().userText(), MessageIcon::None, QString());
            return false;
        }
    }
    m_context.messenger.message(tr("方案保存成功!"), MessageIcon::None, m_context.title());
    // Reloads the list so the new scheme appears.
    getProject();
    return true;
}

bool TimeStockFind::deleteProject(qint64 id)
{
    // Nothing is deleted unless the user confirms.
    if (!m_context.messenger.question(tr("确定要删除吗?"), m_context.title()))
        return false;
    {
        ConnectionScope scope(m_context.session.db);
        if (!scope.ok()) {
            m_context.messenger.message(scope.status().error().userText(), MessageIcon::None, QString());
            return false;
        }
        if (DbStatus st = QuerySchemes::remove(scope.connection(), id); !st) {
            m_context.messenger.message(st.error().userText(), MessageIcon::None, QString());
            return false;
        }
    }
    m_context.messenger.message(tr("删除成功!"), MessageIcon::None, m_context.title());
    getProject();
    return true;
}

void TimeStockFind::Pic1_Click(int index)
{
    if (index == 0) {
        saveProject(false);
    } else if (index == 1) {
        QListWidgetItem *item = lv->currentItem();
        if (!item)
            return;
        // The default scheme is recognised by its name here, not by its default flag.
        if (item->text() == QuerySchemes::defaultName) {
            m_context.messenger.message(tr("默认方案不能删除!"), MessageIcon::None, m_context.title());
            return;
        }
        deleteProject(item->data(Qt::UserRole).toString().mid(1).toLongLong());
    } else {
        fps1->clearCell();
    }
}

void TimeStockFind::lv_DblClick(QListWidgetItem *item)
{
    if (item)
        getProjectInfoById(item->data(Qt::UserRole).toString().mid(1).toLongLong());
}

void TimeStockFind::pickValue(int row, int col)
{
    // Only column 7, the value, is picked.
    if (col != 7)
        return;
    const ConditionRow r = fps1->row(row);
    const QString itemClass = r.col[8];
    // A row whose field has no item class ("" or "0") has nothing to pick.
    if (itemClass.isEmpty() || itemClass == QLatin1String("0"))
        return;
    // Item type 0 is served by the basic picker (class 7 by the second component), any other by the third.
    const int which = r.col[10].isEmpty() || r.col[10] == QLatin1String("0")
                          ? (itemClass == QLatin1String("7") ? 1 : 0)
                          : 2;
    // For example, class 7 with column 10 empty uses picker 1, and column 10 "2" uses picker 2; an
    // empty slot leaves the cell as it was.
    BasicInfoPicker *picker = m_pickers[which].get();
    if (!picker)
        return;
    picker->setItemClass(itemClass.toInt());
    const DbStatus st = picker->pick(itemClass.toInt(), QStringLiteral("fNumber"), QString(),
                                     m_context.session.settings().DBConnectionString, 1, pickerAccessCode, 0,
                                     QString(), QString());
    if (!st) {
        m_context.report(st.error(), MessageIcon::Critical);
        return;
    }
    // Column 9 empty or "0" takes the picked number, otherwise the picked alternative.
    const bool code = r.col[9].isEmpty() || r.col[9] == QLatin1String("0");
    const QString value = code ? picker->pickedNumber() : picker->pickedAlternative();
    // An empty pick leaves the cell's value unchanged.
    if (!value.isEmpty())
        fps1->setValue(row, value);
}

std::optional<QString> TimeStockFind::addMainSql()
{
    // Incomplete rows are reported before any SQL is built, and nothing is queried.
    if (const QString incomplete = fps1->incompleteRowMessage(); !incomplete.isEmpty()) {
        m_context.messenger.message(incomplete, MessageIcon::Exclamation, m_context.title());
        return std::nullopt;
    }
    QList<ConditionRow> rows = fps1->rows();
    const SeekResult seek = buildSeekSQL(rows);
    if (!seek.error.isEmpty()) {
        m_context.messenger.message(seek.error, MessageIcon::Critical, m_context.title());
        return std::nullopt;
    }
    ConnectionScope scope(m_context.session.db);
    if (!scope.ok()) {
        m_context.report(scope.status().error(), MessageIcon::Critical);
        return std::nullopt;
    }
    // Adds the closing ")" and the login user's item rights, as the headless run does.
    auto text =
        TimeStock::condition(scope.connection(), seek.text, m_context.session.settings().gLoginUserId);
    if (!text) {
        m_context.report(text.error(), MessageIcon::Critical);
        return std::nullopt;
    }
    return text.value();
}

TimeStockResult *TimeStockFind::result() const
{
    return qobject_cast<TimeStockResult *>(resultWindow());
}

TimeStockResult *TimeStockFind::ensureResult()
{
    // The result window is created once and tied back to this dialog; later calls return the same
    // window.
    if (!result()) {
        auto *window = new TimeStockResult(m_context);
        window->setCriteriaDialog(this);
        setResultWindow(window);
    }
    return result();
}

bool TimeStockFind::cFind(const QString &strSql, qint16 intType)
{
    Q_UNUSED(intType); // the batch switch always comes from the tick
    return fillWindow(ensureResult(), strSql);
}

bool TimeStockFind::fillWindow(TimeStockResult *window, const QString &strSql)
{
    const bool batch = chkBatch->isChecked();
    // The options are read now and captured in the closure, so the window's refill repeats this
    // query even after the dialog changes.
    const TimeStock::Order order = Option3->isChecked()   ? TimeStock::Order::ByItem
                                   : Option4->isChecked() ? TimeStock::Order::ByStock
                                                          : TimeStock::Order::None;
    // Guarded pointers: once the dialog or the window is destroyed, a refill returns false without
    // running.
    const auto refill = [self = QPointer<TimeStockFind>(this), target = QPointer<TimeStockResult>(window),
                         strSql, batch, order] {
        if (!self || !target)
            return false;
        const Session &s = self->m_context.session;
        // Lays out the heading, then fills with the condition plus the order clause.
        return self->fillResult(target, [&](Connection &connection, FlexGrid &grid) {
            TimeStock::setupGrid(grid, s.settings().intZeroNumber, s.settings().intPriceNumber, batch);
            return TimeStock::fill(connection, grid, strSql + TimeStock::orderClause(order), batch);
        });
    };
    window->setRefill(refill);
    // The first fill runs at once; later refills go through the window.
    return refill();
}

RunFacts TimeStockFind::runFacts() const
{
    // Per batch gives type 61, otherwise 60.
    return {.reportTypeId = TimeStock::reportTypeId(chkBatch->isChecked())};
}

void TimeStockFind::cmdXPOK_Click()
{
    const auto strSql = addMainSql();
    if (!strSql)
        return;
    // A target window, when set, is filled instead of this dialog's own result window.
    TimeStockResult *window = m_target ? m_target.data() : ensureResult();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool filled = fillWindow(window, *strSql);
    // Restored before the result is checked, so a failed fill also gets the normal cursor back.
    QApplication::restoreOverrideCursor();
    // On failure the dialog stays open with its conditions.
    if (!filled)
        return;
    hide();
    window->setCriteriaLine(criteriaLine());
    window->show();
    window->raise();
    window->activateWindow();
}

QString TimeStockFind::criteriaLine() const
{
    // Built from the grid's rows at this moment and the current tick.
    return TimeStock::criteriaLine(fps1->rows(), chkBatch->isChecked());
}

} // namespace tallow
