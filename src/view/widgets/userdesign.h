// frmUserDesign (单据打印模板设计器): edits a report's print template. The page
// shows the report header, the detail grid's headings, the report footer and
// the page footer to scale; text controls are chosen, moved and resized with
// the mouse or the arrow keys (Shift resizes) and edited in the property
// panel; the detail columns are edited in a table. Every edit is a step of the
// undo stack. 保存 stores the template for the report type id.
#pragma once

#include <tallowreport/global.h>

#include "print/gui/templatereport.h"
#include "service/reportcontext.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGraphicsScene;
class QGraphicsView;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QToolBar;
class QUndoStack;

namespace tallow {

class ReportPrint;

class TALLOW_WIDGETS_EXPORT UserDesign : public QDialog
{
    Q_OBJECT

public:
    // The template filled with the window's rows, for the preview.
    using Filler = std::function<TemplateReport(const Template &)>;

    UserDesign(ReportContext &context, qint16 reportTypeId, Template layout, Filler fill,
               QWidget *parent = nullptr);
    ~UserDesign() override;

    const Template &layout() const { return m_layout; }
    QUndoStack *undoStack() const { return m_undo; }
    bool isModified() const;

    // One undoable edit of the template.
    void edit(const QString &what, const std::function<void(Template &)> &change);
    // The chosen text control: section (header or footer) and its index from 0; -1 for none.
    void select(TemplateReport::Section section, int index);
    int selectedIndex() const { return m_selected; }
    TemplateReport::Section selectedSection() const { return m_section; }
    void addText();
    void deleteText();
    // Moves (or with resize, sizes) the chosen control by so many twips.
    void nudge(int dx, int dy, bool resize);

    bool MenuSaleToModule_Click();
    void MenuFileSaveAS_Click();
    void MenuFileImport_Click();
    void MenuPreview_Click();
    void MenuPrintSetup_Click();
    void Toolbar1_ButtonClick(const QString &key);

    QGraphicsView *grds1 = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QTableWidget *columnTable = nullptr;
    ReportPrint *preview() const { return m_preview; }

protected:
    void reject() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TemplateEdit;
    void showTemplate(const Template &layout);
    void rebuildScene();
    void loadProperties();
    void loadColumns();
    TemplateText *selectedText(Template &t) const;
    QWidget *makeProperties();

    ReportContext &m_context;
    qint16 m_reportTypeId;
    Template m_layout;
    Filler m_fill;
    QUndoStack *m_undo;
    QGraphicsScene *m_scene;
    TemplateReport::Section m_section = TemplateReport::Section::ReportHeader;
    int m_selected = -1;
    bool m_loading = false;
    ReportPrint *m_preview = nullptr;

    QLineEdit *m_text = nullptr, *m_pageFooter = nullptr;
    QSpinBox *m_x = nullptr, *m_y = nullptr, *m_width = nullptr, *m_height = nullptr;
    QSpinBox *m_headerHeight = nullptr, *m_footerHeight = nullptr;
    QDoubleSpinBox *m_points = nullptr;
    QCheckBox *m_bold = nullptr, *m_frame = nullptr;
    QComboBox *m_alignment = nullptr;
};

} // namespace tallow
