// The find bar under a result window's grid (Ctrl+F): a text box and 下一个;
// Enter or the button moves to the next cell containing the text, wrapping
// round, and Esc closes the bar.
#pragma once

#include <tallowreport/global.h>

#include <QWidget>

class QLabel;
class QLineEdit;

namespace tallow {

class FlexGridView;

class TALLOW_WIDGETS_EXPORT GridFindBar : public QWidget
{
    Q_OBJECT

public:
    explicit GridFindBar(FlexGridView *view, QWidget *parent = nullptr);

    QLineEdit *findText = nullptr;
    QLabel *status = nullptr; // "找不到…" when nothing matches
    // Shows the bar with the text selected for typing over.
    void open();
    void findNext();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    FlexGridView *m_view;
};

} // namespace tallow
