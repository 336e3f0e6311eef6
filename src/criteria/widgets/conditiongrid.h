// fps1: the ten-row condition grid of the stock dialog. Columns 1 to 10 hold
// and/or, field caption, field name, type, operator name, operator symbol,
// value, item class, number name and item type; 3, 4, 6, 8, 9 and 10 are
// hidden. Choosing a field sets the row's hidden columns, its operator list
// and its value cell (number, text, date, or a text that F7 picks); the
// cursor cannot move down past an incomplete row.
#pragma once

#include <tallowreport/global.h>

#include "criteria/conditioncatalog.h"

#include <QTableWidget>

#include <functional>

namespace tallow {

class TALLOW_WIDGETS_EXPORT ConditionGrid : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int rowCount_ = 10;

    explicit ConditionGrid(QWidget *parent = nullptr);

    // setComboInfo: the field lists from the catalogue.
    void setCatalog(const ConditionCatalog &catalog);
    const ConditionCatalog &catalog() const { return m_catalog; }

    // The texts of row r (1-based), columns 1 to 10.
    ConditionRow row(int r) const;
    QList<ConditionRow> rows() const;
    // Writes columns 1 to 8 of a row (a loaded scheme); getComboList then sets the lists and cells.
    void setRow(int r, const ConditionRow &row);
    void getComboList();
    // clearCell: every cell emptied, the cursor in column 2 of row 1.
    void clearCell();

    // What F7 or the drop-down of a coded value cell asks for: the active column (7) and row.
    std::function<void(int row, int col)> getBasicInfo;
    // Sets the value cell of a row (a picked code).
    void setValue(int r, const QString &value);
    // Refuses entering newRow while a row above it is incomplete.
    bool canEnterRow(int newRow) const;
    // What the user is told when a started row lacks its field, operator or
    // and/or ("第 2 行…"); empty when every row is complete or untouched.
    QString incompleteRowMessage() const;

    // The widgets of a row's cells, for tests and keys: columns 1, 2, 5 and 7.
    QWidget *cellWidgetAt(int r, int col) const { return cellWidget(r - 1, col - 1); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString text(int r, int col) const;
    void setText(int r, int col, const QString &text);
    void fieldChosen(int r);
    void operatorChosen(int r);
    // The operator list and value cell of a row for its type; value kept unless reset.
    void applyType(int r, bool resetValue);
    void makeValueCell(int r, const QString &type, bool coded, const QString &value);
    void watch(QWidget *w, int r, int col);

    ConditionCatalog m_catalog;
    int m_activeRow = 1;
};

} // namespace tallow
