/*
 * Keeps the table of further strings in cell items and turns it into LkdRow records and back. The
 * name is the text of column 0, while the line type, display colour and colour number all sit in
 * data roles of the column 2 item; column 1 holds just a picture. Methods that take or give a data
 * row count from 1 and convert to the table's zero-based index at the last moment. The edit
 * methods work on the current row, so that has to be set first.
 */
#include "quicklong/further_strings_grid.h"

#include <QHeaderView>
#include <QScrollBar>

#include "qt_common/qt_text.h"
#include "quicklong/core/mx_colours.h"
#include "quicklong/line_type_images.h"

namespace lark {

namespace {

constexpr int kLineTypeRole = Qt::UserRole;
constexpr int kColourNumberRole = Qt::UserRole + 1;
constexpr int kDisplayColourRole = Qt::UserRole + 2;
constexpr int kRowsInView = 5;

QColor DisplayColour(int64_t rgb) {
    return QColor(RgbRed(rgb), RgbGreen(rgb), RgbBlue(rgb));
}

}  // namespace

FurtherStringsGrid::FurtherStringsGrid(const QtText& text, QWidget* parent)
    : QTableWidget(0, 3, parent), text_(text) {
    setObjectName(QStringLiteral("grid"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setAutoScroll(false);  // the row commands decide what is in view
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(22);
    horizontalHeader()->setStretchLastSection(true);
    setColumnWidth(0, 90);
    setColumnWidth(1, 90);
    setIconSize(QSize(48, 12));
    // Five rows of 22 pixels and 4 more make 114 pixels below the header. The 22 has to match the
    // section size set above, or the view no longer holds five rows.
    setFixedHeight(horizontalHeader()->sizeHint().height() + kRowsInView * 22 + 4);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (row < 0 || rowCount() == 0) {
            return;
        }
        // The table counts from 0 and the signal from 1, so a click in table row 0 goes out as row
        // 1; the column is passed unchanged.
        emit cellChosen(row + 1, column, QCursor::pos());
    });
}

void FurtherStringsGrid::setHeaderTexts(const QString& name, const QString& lineType,
                                        const QString& colour) {
    setHorizontalHeaderLabels({name, lineType, colour});
    horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Creates the item on first use, because setRowCount() and insertRow() add rows whose items are
// still null. The table owns the item once setItem() has taken it.
QTableWidgetItem* FurtherStringsGrid::cell(int index, int column) {
    QTableWidgetItem* item = this->item(index, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        setItem(index, column, item);
    }
    return item;
}

// A cell without an item gives an empty name, an empty line type or zero colours, so the result
// still has one record per table row, in drawing order.
std::vector<LkdRow> FurtherStringsGrid::rows() const {
    std::vector<LkdRow> result;
    for (int index = 0; index < rowCount(); ++index) {
        const QTableWidgetItem* name = item(index, 0);
        LkdRow row;
        row.text = name ? text_.fromQt(name->text()) : "";
        row.lineType = lineType(index + 1).toStdString();
        row.displayColour = displayColour(index + 1);
        row.colourNumber = colourNumber(index + 1);
        result.push_back(row);
    }
    return result;
}

void FurtherStringsGrid::setRow(int index, const LkdRow& row) {
    cell(index, 0)->setText(text_.toQt(row.text));
    QTableWidgetItem* type = cell(index, 1);
    // The picture depends on what LeadingNumber() makes of the line type, but the role below keeps
    // the whole text. A type without a picture thus comes back from rows(), less any outer blanks.
    type->setIcon(LineTypePicture(static_cast<int>(LeadingNumber(row.lineType))));
    QTableWidgetItem* colour = cell(index, 2);
    colour->setData(kLineTypeRole, QString::fromStdString(row.lineType));
    colour->setData(kDisplayColourRole, QVariant::fromValue<qlonglong>(row.displayColour));
    colour->setData(kColourNumberRole, QVariant::fromValue<qlonglong>(row.colourNumber));
    colour->setBackground(DisplayColour(row.displayColour));
    colour->setToolTip(QString::number(row.colourNumber));
}

void FurtherStringsGrid::setRows(const std::vector<LkdRow>& rows) {
    setRowCount(0);
    setRowCount(static_cast<int>(rows.size()));
    for (int index = 0; index < rowCount(); ++index) {
        setRow(index, rows[static_cast<size_t>(index)]);
    }
    setCurrentDataCell(rows.empty() ? 0 : 1, 0);
}

// Index -1 is no valid cell, so a row below 1 clears the current cell and currentDataRow() then
// returns 0.
void FurtherStringsGrid::setCurrentDataCell(int row, int column) {
    if (row < 1) {
        setCurrentCell(-1, column);
        return;
    }
    setCurrentCell(row - 1, column);
}

// Scrolling per item makes the scroll bar's value the index of the first row in view: value 2
// means that row 3 is on top.
int FurtherStringsGrid::topRow() const {
    return verticalScrollBar()->value() + 1;
}

void FurtherStringsGrid::setTopRow(int row) {
    updateGeometries();  // the scroll range of the rows as they are now
    // A row below 1 counts as 1, and the scroll bar limits a row too far down to its own maximum.
    verticalScrollBar()->setValue(std::max(row, 1) - 1);
}

void FurtherStringsGrid::insertDataRow() {
    const int index = rowCount();
    insertRow(index);
    setRow(index, LkdRow{"", "1", kNewRowColour, kNewRowColourNumber});
    // setLineType() works on the current row, so the new row must become current first. That call
    // leaves column 1 current, hence the second move to column 2.
    setCurrentDataCell(index + 1, 1);
    setLineType(1);
    setCurrentDataCell(index + 1, 2);
    // Six rows with the header fill the view: from then on the new row is the top one.
    setTopRow(rowCount() + 1 >= 6 ? rowCount() : 1);
}

void FurtherStringsGrid::deleteDataRow() {
    const int current = currentDataRow();
    if (current < 1) {
        return;
    }
    if (current == 1 && rowCount() == 1) {
        setRowCount(0);
        return;
    }
    removeRow(current - 1);
    if (rowCount() == 0) {
        return;
    }
    // The row that moves up into the gap becomes current. After deleting row 5 of 5, min(5, 4)
    // makes the new last row, 4, current.
    const int now = std::min(current, rowCount());
    setCurrentDataCell(now, currentDataColumn());
    // Up to four rows are shown from row 1. With more, the view moves just far enough: with row 2
    // on top and row 6 current, 6 exceeds 2 + 3, so row 3 comes to the top and row 6 is the fourth
    // shown.
    if (rowCount() + 1 < 6) {
        setTopRow(1);
    } else if (now < topRow()) {
        setTopRow(now);
    } else if (now > topRow() + 3) {
        setTopRow(now - 3);
    }
}

// Does nothing without a current row. The value goes into column 2, where lineType() reads it; a
// number outside 1 to 4 is stored too, but leaves column 1 without a picture.
void FurtherStringsGrid::setLineType(int lineType) {
    const int index = currentRow();
    if (index < 0) {
        return;
    }
    cell(index, 1)->setIcon(LineTypePicture(lineType));
    cell(index, 2)->setData(kLineTypeRole, QString::number(lineType));
    setCurrentCell(index, 1);
}

void FurtherStringsGrid::setName(const QString& name) {
    if (currentRow() >= 0) {
        cell(currentRow(), 0)->setText(name);
    }
}

void FurtherStringsGrid::setColour(int64_t displayColour, int64_t colourNumber) {
    const int index = currentRow();
    if (index < 0) {
        return;
    }
    QTableWidgetItem* colour = cell(index, 2);
    colour->setData(kDisplayColourRole, QVariant::fromValue<qlonglong>(displayColour));
    colour->setData(kColourNumberRole, QVariant::fromValue<qlonglong>(colourNumber));
    colour->setBackground(DisplayColour(displayColour));
    colour->setToolTip(QString::number(colourNumber));
}

// A row outside the table has no item and gives 0; row 0 asks for index -1 and ends the same way.
int64_t FurtherStringsGrid::colourNumber(int row) const {
    const QTableWidgetItem* colour = item(row - 1, 2);
    return colour ? colour->data(kColourNumberRole).toLongLong() : 0;
}

int64_t FurtherStringsGrid::displayColour(int row) const {
    const QTableWidgetItem* colour = item(row - 1, 2);
    return colour ? colour->data(kDisplayColourRole).toLongLong() : 0;
}

QString FurtherStringsGrid::lineType(int row) const {
    const QTableWidgetItem* colour = item(row - 1, 2);
    return colour ? colour->data(kLineTypeRole).toString().trimmed() : QString();
}

}  // namespace lark
