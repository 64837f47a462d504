// The grid of further strings: a click on a row's cell opens the picker of its column.

#include <QLineEdit>

#include "quicklong/colour_chooser.h"
#include "quicklong/core/lkd_document.h"
#include "quicklong/further_strings_grid.h"
#include "quicklong/line_type_picker.h"
#include "quicklong/mx_pickers.h"
#include "quicklong/quicklong_window.h"
#include "quicklong/string_choice_window.h"

namespace lark {

void QuickLongWindow::gridCellChosen(int row, int column, QPoint at) {
    if (row < 1 || grid_->dataRows() == 0) {
        return;
    }
    grid_->setCurrentDataCell(row, column);
    if (column == 1) {
        if (pickerHook) {
            const int chosen = pickerHook("frmLT", LineTypePicker::chosenLineType()).toInt();
            if (chosen > 0) {
                LineTypePicker picker(text_.text("Caption5.fmtl"), this);
                picker.choose(chosen);
            }
        } else {
            LineTypePicker picker(text_.text("Caption5.fmtl"), this);
            picker.move(at);
            picker.exec();
        }
        if (LineTypePicker::chosenLineType() > 0) {
            grid_->setLineType(LineTypePicker::chosenLineType());
        }
    } else if (column == 2) {
        const int number = static_cast<int>(grid_->colourNumber(row));
        if (pickerHook) {
            colourBox_->setText(pickerHook("mxColourPicker", number));
            return;
        }
        if (!colourChooser_) {
            colourChooser_ = new MxColourChooser(text_, this);
        }
        colourChooser_->move(at);
        colourChooser_->choose(colourBox_, number);
    } else {
        const QTableWidgetItem* item = grid_->item(row - 1, 0);
        const QString name = item ? item->text() : QString();
        if (pickerHook) {
            // The hook types a name into the picker and presses OK.
            stringChoice_->prepare(name);
            stringChoice_->picker()->setName(text_.fromQt(pickerHook("frmElse", 0)));
            stringChoice_->ok();
        } else {
            stringChoice_->move(at - QPoint(stringChoice_->width() - 16, 12));
            stringChoice_->choose(name);
        }
        if (!stringChoice_->chosen().isEmpty()) {
            grid_->setName(stringChoice_->chosen());
        }
    }
}

void QuickLongWindow::takeColour() {
    const QString answer = colourBox_->text();
    if (answer.isEmpty()) {
        return;
    }
    const int comma = answer.indexOf(QLatin1Char(','));
    const int64_t number = LeadingNumber(answer.left(comma).toStdString());
    // An answer without a comma has no colour; it leaves the cell as it was.
    if (comma >= 0) {
        const int64_t rgb = LeadingNumber(answer.mid(comma + 1).toStdString());
        grid_->setCurrentDataCell(grid_->currentDataRow(), 2);
        grid_->setColour(rgb, number);
    }
    const bool blocked = colourBox_->blockSignals(true);
    colourBox_->clear();
    colourBox_->blockSignals(blocked);
}

}  // namespace lark
