// A drop-down list of captions that keeps a code (text) per row; the code of
// the selected row is read as a 16-bit integer.
#pragma once

#include <tallowreport/global.h>

#include "controls/codeditem.h"

#include <QComboBox>

#include <optional>

namespace tallow {

class TALLOW_WIDGETS_EXPORT CodedComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CodedComboBox(QWidget *parent = nullptr);

    void addCodedItem(const QString &caption, const QString &code);
    void setItems(const QList<CodedItem> &items);
    // The selected row's code, or nothing without a selection or with a code that is not a 16-bit integer.
    std::optional<qint16> code() const;
    QString codeText() const;
    // Selects the row with this caption; false when there is none.
    bool selectCaption(const QString &caption);
    void setDropDownRows(int rows) { setMaxVisibleItems(rows); }
};

} // namespace tallow
