#pragma once
// The grid of further strings of the long-section window: one row per string to draw,
// with its name, its line type (shown as a picture) and its colour (shown as the cell's
// background, with the MX colour number behind it). The rows are the drawing order.
//
// Rows and columns are counted as the user sees them: data rows from 1 (the header is row
// 0), columns 0 name, 1 line type, 2 colour.

#include <QTableWidget>
#include <vector>

#include "quicklong/core/lkd_document.h"

namespace lark {

class QtText;

class FurtherStringsGrid : public QTableWidget {
    Q_OBJECT
  public:
    static constexpr int64_t kNewRowColour = 16776960;  // cyan, red in the low byte
    static constexpr int64_t kNewRowColourNumber = 5;

    FurtherStringsGrid(const QtText& text, QWidget* parent);

    void setHeaderTexts(const QString& name, const QString& lineType, const QString& colour);

    std::vector<LkdRow> rows() const;
    // The rows of a loaded document; the current row becomes 1 (0 with no rows), the
    // current column 0.
    void setRows(const std::vector<LkdRow>& rows);
    int dataRows() const { return rowCount(); }

    // The current cell, in the user's numbering (row 0: no current row).
    int currentDataRow() const { return currentRow() + 1; }
    int currentDataColumn() const { return std::max(currentColumn(), 0); }
    void setCurrentDataCell(int row, int column);
    // The first row in view (1 with no rows or no scrolling).
    int topRow() const;
    void setTopRow(int row);

    // Appends a row with no name, line type 1 and cyan with colour number 5; it becomes
    // current (column 2), and the view shows the end of the grid once it has five rows.
    void insertDataRow();
    // Removes the current row and keeps it in view.
    void deleteDataRow();
    // The current row's line type (column 1 shows its picture); the current column
    // becomes 1.
    void setLineType(int lineType);
    // The current row's name.
    void setName(const QString& name);
    // The current row's colour: its display colour and its MX colour number.
    void setColour(int64_t displayColour, int64_t colourNumber);
    int64_t colourNumber(int row) const;
    int64_t displayColour(int row) const;
    QString lineType(int row) const;

  signals:
    // A click on a data row's cell, with the cell's screen position under the mouse.
    void cellChosen(int row, int column, QPoint globalPosition);

  private:
    void setRow(int index, const LkdRow& row);
    QTableWidgetItem* cell(int index, int column);

    const QtText& text_;
};

}  // namespace lark
