/*
 * A modal editor for a print template: a page view of its bands (report header, detail grid,
 * report footer, page footer) with draggable text controls, a table of the detail columns and a
 * property panel. Every change goes through edit, which applies the change to a copy of m_layout
 * and pushes a TemplateEdit holding the whole template before and after. Pushing and undoing both
 * call showTemplate, which rebuilds the scene and reloads the panel and the table. While those
 * widgets are being filled, m_loading is set so that their change signals push no edit. m_section
 * and m_selected name the chosen text control, and the undo stack's clean index stands for
 * "saved".
 */
#include "view/widgets/userdesign.h"

#include "view/widgets/componentlocale.h"

#include "print/gui/paper.h"
#include "print/gui/templatestore.h"
#include "session/profile.h"
#include "view/widgets/reportprint.h"
#include "view/widgets/windowplace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace tallow {

namespace {

constexpr int nudgeStep = 20; // twips an arrow key moves a control
// The height of each row of the detail band and the fixed height of the page footer band, in the
// twips the scene is drawn in.
constexpr int detailRowHeight = 300;
constexpr int pageFooterHeight = 400;

// The alignments as the column table and the text panel show them; a typed one is read in either
// language.
const QList<std::pair<CellAlignment, const char *>> alignmentCaptions = {
    {CellAlignment::Left, QT_TRANSLATE_NOOP("tallow::UserDesign", "左")},
    {CellAlignment::Center, QT_TRANSLATE_NOOP("tallow::UserDesign", "中")},
    {CellAlignment::Right, QT_TRANSLATE_NOOP("tallow::UserDesign", "右")},
    {CellAlignment::General, QT_TRANSLATE_NOOP("tallow::UserDesign", "常规")},
};

// Translates under the same context the captions were marked with, so a marked caption and its
// shown text always correspond.
QString shown(const char *caption)
{
    return QCoreApplication::translate("tallow::UserDesign", caption);
}

QString captionOf(CellAlignment a)
{
    for (const auto &[value, caption] : alignmentCaptions)
        if (value == a)
            return shown(caption);
    // An alignment missing from the table is shown with the first caption.
    return shown(alignmentCaptions.first().second);
}

// Surrounding blanks are ignored. A caption matches either the untranslated source text exactly or
// the shown translation case-insensitively. For example, " 右 " gives Right, and anything
// unrecognised, including an empty cell, gives Left.
CellAlignment alignmentOf(const QString &typed)
{
    const QString caption = typed.trimmed();
    for (const auto &[value, known] : alignmentCaptions)
        if (caption == QString::fromUtf8(known) || caption.compare(shown(known), Qt::CaseInsensitive) == 0)
            return value;
    return CellAlignment::Left;
}

Qt::Alignment flagsOf(CellAlignment a)
{
    // General has no flag of its own and is drawn left-aligned, as Left is.
    return a == CellAlignment::Center  ? Qt::AlignHCenter
           : a == CellAlignment::Right ? Qt::AlignRight
                                       : Qt::AlignLeft;
}

TemplateSection &sectionOf(Template &t, TemplateReport::Section s)
{
    // Any section other than ReportHeader selects the report footer.
    return s == TemplateReport::Section::ReportHeader ? t.reportHeader : t.reportFooter;
}

// A text control on the page, in twips. Dragging moves it; dragging its lower right corner sizes it.
class TextItem : public QGraphicsRectItem
{
public:
    using Changed = std::function<void(const QRect &twips)>;

    // The rectangle starts at the item's own origin, and the item is placed at the section's top
    // plus the text's offset. Subtracting m_origin from pos() therefore gives the text's x and y
    // back.
    TextItem(const TemplateText &text, QPointF origin, Changed changed)
        : QGraphicsRectItem(0, 0, text.width, text.height)
        , m_text(text)
        , m_origin(origin)
        , m_changed(std::move(changed))
    {
        setPos(origin + QPointF(text.x, text.y));
        setFlags(ItemIsSelectable | ItemIsMovable);
    }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // Blue when selected and grey otherwise. A width of 0 gives a cosmetic pen that stays one
        // pixel at any zoom. The outline is solid for framed or selected texts and dashed for the
        // rest.
        p->setPen(QPen(isSelected() ? QColor(49, 106, 197) : QColor(150, 150, 150), 0,
                       m_text.frame || isSelected() ? Qt::SolidLine : Qt::DashLine));
        p->setBrush(Qt::NoBrush);
        p->drawRect(rect());
        QFont f = Paginator::font(m_text.points, 1440, m_text.bold);
        p->setFont(f);
        p->setPen(Qt::black);
        // The text is inset 40 twips from each side and centred vertically.
        p->drawText(rect().adjusted(40, 0, -40, 0), int(flagsOf(m_text.alignment) | Qt::AlignVCenter),
                    m_text.text);
        if (isSelected())
            p->fillRect(QRectF(rect().bottomRight() - QPointF(90, 90), QSizeF(90, 90)), QColor(49, 106, 197));
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        // A press near the lower right corner starts a resize. For a 2000 by 300 rectangle, a
        // press at (1900, 250) is 100 + 50 = 150 away, which is under 240, so it resizes; a press
        // at (1000, 150) moves the item instead.
        m_resizing = (rect().bottomRight() - event->pos()).manhattanLength() < 240;
        m_start = rect();
        QGraphicsRectItem::mousePressEvent(event);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override
    {
        if (!m_resizing)
            return QGraphicsRectItem::mouseMoveEvent(event);
        // While resizing, the base handler is skipped, so the item stays put. The size follows the
        // cursor, but never below 200 either way.
        setRect(QRectF(0, 0, std::max(200.0, event->pos().x()), std::max(200.0, event->pos().y())));
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        QGraphicsRectItem::mouseReleaseEvent(event);
        // The new place is taken relative to the section's top, with negative offsets clamped to 0
        // and every value rounded; dragging above the section therefore puts the text at y 0.
        const QPointF at = pos() - m_origin;
        const QRect now(qRound(std::max(0.0, at.x())), qRound(std::max(0.0, at.y())), qRound(rect().width()),
                        qRound(rect().height()));
        // The callback runs only when the rectangle really changed, so a plain click that selects
        // the item pushes no edit.
        if (now != QRect(m_text.x, m_text.y, m_text.width, m_text.height))
            m_changed(now);
    }

private:
    TemplateText m_text;
    QPointF m_origin;
    Changed m_changed;
    bool m_resizing = false;
    QRectF m_start;
};

} // namespace

// One edit of the template: the whole template before and after, so undo and redo are exact.
class TemplateEdit : public QUndoCommand
{
public:
    TemplateEdit(UserDesign *designer, const QString &what, Template before, Template after)
        : QUndoCommand(what)
        , m_designer(designer)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {}
    // QUndoStack::push calls redo at once, so pushing a step is what shows its new template.
    void redo() override { m_designer->showTemplate(m_after); }
    void undo() override { m_designer->showTemplate(m_before); }

private:
    UserDesign *m_designer;
    Template m_before, m_after;
};

UserDesign::UserDesign(ReportContext &context, qint16 reportTypeId, Template layout, Filler fill,
                       QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_reportTypeId(reportTypeId)
    , m_layout(std::move(layout))
    , m_fill(std::move(fill))
    , m_undo(new QUndoStack(this))
    , m_scene(new QGraphicsScene(this))
{
    useComponentLocale(*this);
    setObjectName(QStringLiteral("frmUserDesign"));
    setWindowTitle(tr("单据打印模板设计器"));
    setModal(true);
    fitToScreen(*this, QSize(1200, 780));
    // The dialog's size and place are kept in the profile under the application folder.
    rememberPlace(*this, Profile::pathInFolder(m_context.session.settings().gAppPath));

    auto *layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(0, 0, 0, 0);
    auto *menus = new QMenuBar(this);
    layoutBox->setMenuBar(menus);
    QMenu *file = menus->addMenu(tr("文件(&F)"));
    file->addAction(tr("保存"), this, &UserDesign::MenuSaleToModule_Click)
        ->setObjectName(QStringLiteral("MenuSaleToModule"));
    file->addAction(tr("另存为文件"), this, &UserDesign::MenuFileSaveAS_Click)
        ->setObjectName(QStringLiteral("MenuFileSaveAS"));
    file->addAction(tr("从文件导入"), this, &UserDesign::MenuFileImport_Click)
        ->setObjectName(QStringLiteral("MenuFileImport"));
    file->addSeparator();
    file->addAction(tr("打印预览"), this, &UserDesign::MenuPreview_Click)
        ->setObjectName(QStringLiteral("MenuPreview"));
    file->addAction(tr("页面设置"), this, &UserDesign::MenuPrintSetup_Click)
        ->setObjectName(QStringLiteral("MenuPrintSetup"));
    file->addSeparator();
    file->addAction(tr("退出"), this, &UserDesign::reject); // as the toolbar's 退出
    QMenu *editMenu = menus->addMenu(tr("编辑(&E)"));
    // Plain captions: the stack's own actions would name the step and crowd the toolbar.
    auto *undo = new QAction(tr("撤销"), this);
    // Both actions follow the stack: they are enabled only when there is a step to undo or redo.
    // Their tooltips name that step with the caption that was passed to edit.
    undo->setShortcut(QKeySequence::Undo);
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, m_undo, &QUndoStack::undo);
    connect(m_undo, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_undo, &QUndoStack::undoTextChanged, undo,
            [undo](const QString &step) { undo->setToolTip(step); });
    auto *redo = new QAction(tr("重做"), this);
    redo->setShortcut(QKeySequence::Redo);
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, m_undo, &QUndoStack::redo);
    connect(m_undo, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(m_undo, &QUndoStack::redoTextChanged, redo,
            [redo](const QString &step) { redo->setToolTip(step); });
    editMenu->addAction(undo);
    editMenu->addAction(redo);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto button = [this](const QString &key, const QString &caption) {
        // Each toolbar button carries its key as its object name and is dispatched through
        // Toolbar1_ButtonClick.
        Toolbar1->addAction(caption, this, [this, key] { Toolbar1_ButtonClick(key); })->setObjectName(key);
    };
    button(QStringLiteral("Save"), tr("保存"));
    button(QStringLiteral("Preview"), tr("打印预览"));
    Toolbar1->addSeparator();
    Toolbar1->addAction(undo);
    Toolbar1->addAction(redo);
    Toolbar1->addSeparator();
    button(QStringLiteral("AddText"), tr("增加文字"));
    button(QStringLiteral("DeleteText"), tr("删除文字"));
    Toolbar1->addSeparator();
    button(QStringLiteral("Exit"), tr("退出"));
    layoutBox->addWidget(Toolbar1);

    auto *split = new QSplitter(Qt::Horizontal, this);
    auto *left = new QSplitter(Qt::Vertical, split);
    grds1 = new QGraphicsView(m_scene, left);
    grds1->setObjectName(QStringLiteral("grds1"));
    grds1->setBackgroundBrush(QColor(128, 128, 128));
    grds1->setRenderHint(QPainter::Antialiasing, false);
    // The view's keys pass through eventFilter, where the arrow keys move or size the chosen text.
    grds1->installEventFilter(this);
    // The six columns match the cases of the itemChanged handler below: group, heading, field,
    // width, alignment and, from column 5 on, format.
    columnTable = new QTableWidget(0, 6, left);
    columnTable->setObjectName(QStringLiteral("columnTable"));
    columnTable->setHorizontalHeaderLabels(
        {tr("分组标题"), tr("列标题"), tr("字段"), tr("宽度(缇)"), tr("对齐(左/中/右)"), tr("显示格式")});
    columnTable->horizontalHeader()->setStretchLastSection(true);
    left->addWidget(grds1);
    left->addWidget(columnTable);
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 1);
    split->addWidget(left);
    split->addWidget(makeProperties());
    split->setStretchFactor(0, 1);
    layoutBox->addWidget(split, 1);

    connect(m_scene, &QGraphicsScene::selectionChanged, this, [this] {
        // Clearing and refilling the scene changes its selection; m_loading keeps that from
        // overwriting m_section and m_selected. Each item stores its section in data 0 and its
        // index in data 1.
        if (m_loading)
            return;
        const QList<QGraphicsItem *> chosen = m_scene->selectedItems();
        if (chosen.isEmpty()) {
            m_selected = -1;
        } else {
            m_section = TemplateReport::Section(chosen.first()->data(0).toInt());
            m_selected = chosen.first()->data(1).toInt();
        }
        loadProperties();
    });
    connect(columnTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // The table is refilled by loadColumns under m_loading, so only a user's own edits reach
        // here.
        if (m_loading)
            return;
        const int row = item->row(), col = item->column();
        const QString value = item->text();
        edit(tr("修改明细列"), [=, this](Template &t) {
            // A row past the template's columns is ignored.
            if (row >= t.columns.size())
                return;
            TemplateColumn &c = t.columns[row];
            switch (col) {
            case 0:
                c.group = value;
                break;
            case 1:
                c.heading = value;
                break;
            case 2:
                c.field = value.trimmed();
                break;
            case 3:
                // A width that is not a number reads as 0, and any width is kept between 0 and
                // 100000 twips. Field and format are trimmed, while group and heading are kept as
                // typed.
                c.width = std::clamp(value.toInt(), 0, 100000);
                break;
            case 4:
                c.alignment = alignmentOf(value);
                break;
            default:
                c.format = value.trimmed();
            }
        });
    });
    showTemplate(m_layout);
    // The template the designer opened with counts as saved, so isModified stays false until the
    // first step.
    m_undo->setClean();
}

UserDesign::~UserDesign()
{
    // The scene goes with the dialog's children, after these members: its items
    // must not report a selection change to a designer that is no longer there.
    m_scene->blockSignals(true);
    // m_loading is set as well, so any handler that checks it returns at once.
    m_loading = true;
}

QWidget *UserDesign::makeProperties()
{
    auto *panel = new QWidget(this);
    auto *box = new QVBoxLayout(panel);
    auto *textGroup = new QGroupBox(tr("文字控件"), panel);
    auto *form = new QFormLayout(textGroup);
    m_text = new QLineEdit(textGroup);
    m_text->setObjectName(QStringLiteral("propText"));
    const auto spin = [textGroup](int max) {
        auto *s = new QSpinBox(textGroup);
        s->setRange(0, max);
        s->setSingleStep(20);
        return s;
    };
    // Every position and size box takes 0 to 30000 twips, in steps of 20.
    m_x = spin(30000), m_y = spin(30000), m_width = spin(30000), m_height = spin(30000);
    m_points = new QDoubleSpinBox(textGroup);
    m_points->setRange(1, 200);
    m_bold = new QCheckBox(textGroup);
    m_frame = new QCheckBox(textGroup);
    m_alignment = new QComboBox(textGroup);
    for (const auto &[value, caption] : alignmentCaptions)
        m_alignment->addItem(shown(caption), int(value));
    form->addRow(tr("文字"), m_text);
    form->addRow(tr("左(缇)"), m_x);
    form->addRow(tr("上(缇)"), m_y);
    form->addRow(tr("宽(缇)"), m_width);
    form->addRow(tr("高(缇)"), m_height);
    form->addRow(tr("字号(磅)"), m_points);
    form->addRow(tr("粗体"), m_bold);
    form->addRow(tr("对齐"), m_alignment);
    form->addRow(tr("边框"), m_frame);
    box->addWidget(textGroup);

    auto *sectionGroup = new QGroupBox(tr("区域"), panel);
    auto *sections = new QFormLayout(sectionGroup);
    m_headerHeight = spin(30000);
    m_footerHeight = spin(30000);
    m_pageFooter = new QLineEdit(sectionGroup);
    sections->addRow(tr("报表头高度(缇)"), m_headerHeight);
    sections->addRow(tr("报表尾高度(缇)"), m_footerHeight);
    sections->addRow(tr("页脚文字"), m_pageFooter);
    box->addWidget(sectionGroup);
    auto *hint = new QLabel(tr("文字中的 {title} 为报表标题；页脚中的 {page}、{pages} 为页码和总页数。"
                               "方向键移动所选文字，Shift+方向键改变大小。"),
                            panel);
    hint->setWordWrap(true);
    box->addWidget(hint);
    box->addStretch(1);

    // Each control edits the chosen text control, or its section, as one undoable step.
    const auto onText = [this](const QString &what, const std::function<void(TemplateText &)> &change) {
        // Nothing happens while widgets are being filled or when no text is chosen. When the
        // chosen index has no text in the copy, the change is skipped, the template is unchanged,
        // and edit pushes nothing.
        if (m_loading || m_selected < 0)
            return;
        edit(what, [this, change](Template &t) {
            if (TemplateText *text = selectedText(t))
                change(*text);
        });
    };
    // The text is committed only when editing ends, so a typed word is one undo step rather than
    // one per key.
    connect(m_text, &QLineEdit::editingFinished, this,
            [=, this] { onText(tr("修改文字"), [this](TemplateText &t) { t.text = m_text->text(); }); });
    // Each valueChanged of a spin box is a step of its own, so every click on an arrow can be
    // undone singly.
    connect(m_x, &QSpinBox::valueChanged, this,
            [=, this](int v) { onText(tr("移动文字"), [v](TemplateText &t) { t.x = v; }); });
    connect(m_y, &QSpinBox::valueChanged, this,
            [=, this](int v) { onText(tr("移动文字"), [v](TemplateText &t) { t.y = v; }); });
    connect(m_width, &QSpinBox::valueChanged, this,
            [=, this](int v) { onText(tr("调整大小"), [v](TemplateText &t) { t.width = v; }); });
    connect(m_height, &QSpinBox::valueChanged, this,
            [=, this](int v) { onText(tr("调整大小"), [v](TemplateText &t) { t.height = v; }); });
    connect(m_points, &QDoubleSpinBox::valueChanged, this,
            [=, this](double v) { onText(tr("字号"), [v](TemplateText &t) { t.points = v; }); });
    connect(m_bold, &QCheckBox::toggled, this,
            [=, this](bool v) { onText(tr("粗体"), [v](TemplateText &t) { t.bold = v; }); });
    connect(m_frame, &QCheckBox::toggled, this,
            [=, this](bool v) { onText(tr("边框"), [v](TemplateText &t) { t.frame = v; }); });
    // activated fires only on a user's choice, not on setCurrentText in loadProperties, so loading
    // a text never pushes an alignment step.
    connect(m_alignment, &QComboBox::activated, this, [=, this](int i) {
        const auto a = CellAlignment(m_alignment->itemData(i).toInt());
        onText(tr("对齐"), [a](TemplateText &t) { t.alignment = a; });
    });
    // The section heights and the page footer do not depend on the chosen text; they are edited
    // whenever no load is under way.
    connect(m_headerHeight, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_loading)
            edit(tr("报表头高度"), [v](Template &t) { t.reportHeader.height = v; });
    });
    connect(m_footerHeight, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_loading)
            edit(tr("报表尾高度"), [v](Template &t) { t.reportFooter.height = v; });
    });
    connect(m_pageFooter, &QLineEdit::editingFinished, this, [this] {
        if (!m_loading)
            edit(tr("页脚文字"), [this](Template &t) { t.pageFooter = m_pageFooter->text(); });
    });
    return panel;
}

bool UserDesign::isModified() const
{
    // Undoing back to the last saved step counts as unmodified again.
    return !m_undo->isClean();
}

void UserDesign::edit(const QString &what, const std::function<void(Template &)> &change)
{
    // The change runs on a copy. When it leaves the template equal to the current one, nothing is
    // pushed, so re-entering the same value adds no undo step.
    Template next = m_layout;
    change(next);
    if (next == m_layout)
        return;
    m_undo->push(new TemplateEdit(this, what, m_layout, next));
}

TemplateText *UserDesign::selectedText(Template &t) const
{
    QList<TemplateText> &texts = sectionOf(t, m_section).texts;
    // Null when nothing is chosen or when the index is past the chosen section's texts.
    return m_selected >= 0 && m_selected < texts.size() ? &texts[m_selected] : nullptr;
}

void UserDesign::showTemplate(const Template &layout)
{
    m_layout = layout;
    // A selection that no longer exists is dropped; for example, undoing an added text whose index
    // was chosen leaves nothing chosen.
    if (m_selected >= sectionOf(m_layout, m_section).texts.size())
        m_selected = -1;
    rebuildScene();
    loadProperties();
    loadColumns();
}

void UserDesign::select(TemplateReport::Section section, int index)
{
    m_section = section;
    // The scene is rebuilt only to mark the new choice; the column table is left as it is.
    m_selected = index < sectionOf(m_layout, section).texts.size() ? index : -1;
    rebuildScene();
    loadProperties();
}

void UserDesign::rebuildScene()
{
    m_loading = true;
    m_scene->clear();
    // The bands span the paper width minus the left and right margins.
    const int width = int(paperTwips(m_layout.page, m_layout.pageSize()).width()) - m_layout.page.left -
                      m_layout.page.right;
    bool grouped = false;
    for (const TemplateColumn &c : m_layout.columns)
        grouped = grouped || !c.group.isEmpty();
    // Grouped columns draw three detail rows (group, heading, field) and others draw two. With 300
    // twips a row, that is 900 twips grouped and 600 ungrouped.
    const int detailHeight = (grouped ? 2 : 1) * detailRowHeight + detailRowHeight;
    // The bands are stacked from the top. For example, a header 1200 twips high with grouped
    // columns puts the detail at 1200, the report footer at 2100 and the page footer at 2100 plus
    // the footer's height.
    const int headerTop = 0, detailTop = m_layout.reportHeader.height, footerTop = detailTop + detailHeight,
              pageFooterTop = footerTop + m_layout.reportFooter.height;
    const QFont label = Paginator::font(8.0, 1440.0);

    // The sections as bands across the printable width, named in grey.
    const auto band = [&](int top, int height, const QColor &color, const QString &name) {
        m_scene->addRect(0, top, width, height, QPen(QColor(200, 200, 200), 0), color)->setZValue(-2);
        auto *t = m_scene->addSimpleText(name, label);
        t->setBrush(QColor(150, 150, 150));
        t->setPos(-1400, top);
    };
    m_scene
        ->addRect(-1500, -300, width + 1800, pageFooterTop + pageFooterHeight + 600, QPen(Qt::NoPen),
                  Qt::white)
        ->setZValue(-3);
    band(headerTop, m_layout.reportHeader.height, QColor(255, 252, 235), tr("报表头"));
    band(detailTop, detailHeight, QColor(240, 246, 255), tr("明细"));
    band(footerTop, m_layout.reportFooter.height, QColor(255, 252, 235), tr("报表尾"));
    band(pageFooterTop, pageFooterHeight, QColor(245, 245, 245), tr("页脚"));

    // The detail grid: headings and the fields each column shows.
    const QFont cellFont = Paginator::font(9.0, 1440.0);
    int x = 0;
    for (const TemplateColumn &c : m_layout.columns) {
        int y = detailTop;
        const auto cell = [&](const QString &text, int height) {
            m_scene->addRect(x, y, c.width, height, QPen(QColor(160, 160, 160), 0))->setZValue(-1);
            auto *t = m_scene->addSimpleText(text, cellFont);
            t->setPos(x + 40, y + 40);
            y += height;
        };
        if (grouped)
            cell(c.group.isEmpty() ? c.heading : c.group, detailRowHeight);
        cell(c.heading, detailRowHeight);
        cell(QStringLiteral("[%1]").arg(c.field), detailRowHeight);
        x += c.width;
    }
    auto *footerText = m_scene->addSimpleText(m_layout.pageFooter, cellFont);
    // The page footer text is centred across the printable width.
    footerText->setPos(width / 2 - footerText->boundingRect().width() / 2, pageFooterTop + 60);

    for (auto section : {TemplateReport::Section::ReportHeader, TemplateReport::Section::ReportFooter}) {
        const QList<TemplateText> &texts = sectionOf(m_layout, section).texts;
        const int top = section == TemplateReport::Section::ReportHeader ? headerTop : footerTop;
        for (int i = 0; i < texts.size(); ++i) {
            auto *item = new TextItem(texts[i], QPointF(0, top), [this, section, i](const QRect &r) {
                // Later: the edit rebuilds the scene, and the item is still in its mouse handler.
                QMetaObject::invokeMethod(
                    this,
                    [this, section, i, r] {
                        // The choice is set before the edit, so the rebuilt scene selects the item
                        // that was just moved.
                        m_section = section;
                        m_selected = i;
                        edit(tr("移动文字"), [&](Template &t) {
                            TemplateText &text = sectionOf(t, section).texts[i];
                            text.x = r.x(), text.y = r.y(), text.width = r.width(), text.height = r.height();
                        });
                    },
                    Qt::QueuedConnection);
            });
            item->setData(0, int(section));
            item->setData(1, i);
            m_scene->addItem(item);
            // This runs under m_loading, so selecting the chosen item here does not reach the
            // selectionChanged handler.
            item->setSelected(section == m_section && i == m_selected);
        }
    }
    m_loading = false;
}

void UserDesign::loadProperties()
{
    m_loading = true;
    // selectedText needs a modifiable template, so it reads from a copy. With nothing chosen, the
    // text fields are disabled but keep their last values, while the section fields are always
    // refreshed.
    Template copy = m_layout;
    const TemplateText *t = selectedText(copy);
    for (QWidget *w : std::initializer_list<QWidget *>{m_text, m_x, m_y, m_width, m_height, m_points, m_bold,
                                                       m_alignment, m_frame})
        w->setEnabled(t != nullptr);
    if (t) {
        m_text->setText(t->text);
        m_x->setValue(t->x);
        m_y->setValue(t->y);
        m_width->setValue(t->width);
        m_height->setValue(t->height);
        m_points->setValue(t->points);
        m_bold->setChecked(t->bold);
        m_frame->setChecked(t->frame);
        m_alignment->setCurrentText(captionOf(t->alignment));
    }
    m_headerHeight->setValue(m_layout.reportHeader.height);
    m_footerHeight->setValue(m_layout.reportFooter.height);
    m_pageFooter->setText(m_layout.pageFooter);
    m_loading = false;
}

void UserDesign::loadColumns()
{
    m_loading = true;
    // The row count follows the columns, and every cell is replaced with a new item on each load.
    columnTable->setRowCount(int(m_layout.columns.size()));
    for (int r = 0; r < m_layout.columns.size(); ++r) {
        const TemplateColumn &c = m_layout.columns[r];
        const QStringList cells{c.group, c.heading, c.field, QString::number(c.width), captionOf(c.alignment),
                                c.format};
        for (int col = 0; col < cells.size(); ++col)
            columnTable->setItem(r, col, new QTableWidgetItem(cells[col]));
    }
    m_loading = false;
}

void UserDesign::addText()
{
    // A new text goes into the chosen text's section, or into the report header when nothing is
    // chosen. Its index is the section's count before the edit, which is where the appended text
    // lands.
    const TemplateReport::Section section =
        m_selected >= 0 ? m_section : TemplateReport::Section::ReportHeader;
    const int index = int(sectionOf(m_layout, section).texts.size());
    edit(tr("增加文字"), [section](Template &t) {
        TemplateSection &s = sectionOf(t, section);
        s.texts << TemplateText{tr("文字"), 0, 0, 2000, 300};
        // The section grows to at least 300 twips, so the new 300-twip text fits in it.
        s.height = std::max(s.height, 300);
    });
    select(section, index);
}

void UserDesign::deleteText()
{
    if (m_selected < 0)
        return;
    const int index = m_selected;
    const TemplateReport::Section section = m_section;
    // The choice is cleared before the push, so after the removal (and after undoing it) nothing
    // is chosen.
    m_selected = -1;
    edit(tr("删除文字"), [section, index](Template &t) { sectionOf(t, section).texts.removeAt(index); });
}

void UserDesign::nudge(int dx, int dy, bool resize)
{
    if (m_selected < 0)
        return;
    // When resizing, a text is kept at least 100 twips each way; when moving, it stops at 0. For
    // example, x 10 moved left by 20 becomes 0.
    edit(resize ? tr("调整大小") : tr("移动文字"), [&](Template &t) {
        TemplateText *text = selectedText(t);
        if (!text)
            return;
        if (resize) {
            text->width = std::max(100, text->width + dx);
            text->height = std::max(100, text->height + dy);
        } else {
            text->x = std::max(0, text->x + dx);
            text->y = std::max(0, text->y + dy);
        }
    });
}

bool UserDesign::eventFilter(QObject *watched, QEvent *event)
{
    // Keys are taken only while a text is chosen. Arrow keys and Delete are consumed so that the
    // view does not scroll; Shift turns a move into a resize, and any other key passes on.
    if (watched == grds1 && event->type() == QEvent::KeyPress && m_selected >= 0) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool resize = key->modifiers() & Qt::ShiftModifier;
        switch (key->key()) {
        case Qt::Key_Left:
            nudge(-nudgeStep, 0, resize);
            return true;
        case Qt::Key_Right:
            nudge(nudgeStep, 0, resize);
            return true;
        case Qt::Key_Up:
            nudge(0, -nudgeStep, resize);
            return true;
        case Qt::Key_Down:
            nudge(0, nudgeStep, resize);
            return true;
        case Qt::Key_Delete:
            deleteText();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool UserDesign::MenuSaleToModule_Click()
{
    // The template is checked as the printing will read it before it is stored.
    const QByteArray bytes = m_layout.save();
    // The saved bytes must load back, and printProblem must find nothing, before anything is
    // stored. The stack is marked clean only after the store succeeds, and each failure returns
    // false with a message.
    if (auto checked = Template::load(bytes); !checked) {
        m_context.report(checked.error(), MessageIcon::Exclamation);
        return false;
    }
    if (auto why = TemplateStore::printProblem(m_layout)) {
        m_context.messenger.message(*why, MessageIcon::Exclamation, m_context.title());
        return false;
    }
    const DbStatus st = withConnection(
        m_context.session.db, [&](Connection &c) { return TemplateStore::save(c, m_reportTypeId, bytes); });
    if (!st) {
        m_context.report(st.error(), MessageIcon::Exclamation);
        return false;
    }
    m_undo->setClean();
    m_context.messenger.message(tr("保存成功!"), MessageIcon::Information, m_context.title());
    return true;
}

void UserDesign::MenuFileSaveAS_Click()
{
    const auto name =
        m_context.messenger.saveFileName(tr("另存为文件"), tr("打印模板文件(*.grf)"), QString());
    // A cancelled or empty name, or one the context refuses, stops the export. Writing a file does
    // not mark the template as saved.
    if (!name || name->isEmpty() || m_context.refusedOverBook(*name))
        return;
    if (DbStatus st = m_layout.saveFile(*name); !st) {
        m_context.report(st.error(), MessageIcon::Exclamation);
        return;
    }
    m_context.messenger.message(tr("文件导出成功!"), MessageIcon::Information, m_context.title());
}

void UserDesign::MenuFileImport_Click()
{
    const auto name = m_context.messenger.openFileName(tr("从文件导入"), tr("打印模板文件(*.grf)"));
    if (!name || name->isEmpty())
        return;
    auto loaded = Template::loadFile(*name);
    if (!loaded) {
        m_context.report(loaded.error(), MessageIcon::Exclamation);
        return;
    }
    m_selected = -1;
    // The whole template is replaced as one undoable step; a file equal to the current template
    // adds none.
    edit(tr("从文件导入"), [&](Template &t) { t = loaded.value(); });
}

void UserDesign::MenuPreview_Click()
{
    // The same load-back check as saving, so the preview never renders a template that could not
    // be read again.
    if (auto checked = Template::load(m_layout.save()); !checked) {
        m_context.report(checked.error(), MessageIcon::Exclamation);
        return;
    }
    if (!m_preview)
        m_preview = new ReportPrint(m_context, this); // a window of the modal designer, so it takes input
    // The filler gets the current, possibly unsaved, layout, so the preview shows the edits as
    // they stand.
    if (m_preview->printTemplate(m_fill(m_layout))) {
        m_preview->show();
        m_preview->raise();
    }
}

void UserDesign::MenuPrintSetup_Click()
{
    const PageSetup &setup = m_layout.page;
    QPrinter printer;
    printer.setPageLayout(
        QPageLayout(m_layout.pageSize(), setup.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(setup.left, setup.top, setup.right, setup.bottom) / 20.0, QPageLayout::Point));
    QPageSetupDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("页面设置"));
    // Cancelling the dialog leaves the template unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPageLayout chosen = printer.pageLayout();
    const QMarginsF m = chosen.margins(QPageLayout::Point) * 20.0;
    edit(tr("页面设置"), [&](Template &t) {
        t.paper = chosen.pageSize().key();
        t.page = PageSetup{qRound(m.left()), qRound(m.right()), qRound(m.top()), qRound(m.bottom()),
                           chosen.orientation() == QPageLayout::Landscape ? PageSetup::Landscape
                                                                          : PageSetup::Portrait};
    });
}

void UserDesign::Toolbar1_ButtonClick(const QString &key)
{
    // A key that matches none of these branches does nothing.
    if (key == QLatin1String("Exit"))
        reject();
    else if (key == QLatin1String("Preview"))
        MenuPreview_Click();
    else if (key == QLatin1String("Save"))
        MenuSaleToModule_Click();
    else if (key == QLatin1String("AddText"))
        addText();
    else if (key == QLatin1String("DeleteText"))
        deleteText();
}

void UserDesign::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The whole width of the page in view, from the section names to the right margin.
    const QRectF page = m_scene->itemsBoundingRect();
    // The scale fits the scene's width into the viewport, leaving 8 pixels to spare, and never
    // enlarges; max(1, width) keeps an empty scene from dividing by zero. For example, a 808-pixel
    // viewport and a 20000-twip page give 0.04.
    const qreal scale = std::min(1.0, (grds1->viewport()->width() - 8) / std::max(1.0, page.width()));
    grds1->setTransform(QTransform::fromScale(scale, scale));
}

void UserDesign::reject()
{
    // With unsaved steps, answering no keeps the designer open. The Exit menu, the toolbar's Exit
    // and the Escape key all come through here.
    if (isModified() &&
        !m_context.messenger.question(tr("模板已修改，尚未保存。确实要退出吗？"), m_context.title()))
        return;
    QDialog::reject();
}

} // namespace tallow
