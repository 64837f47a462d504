#include "hosts/uno/uno_sheet.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

namespace lark::uno {

namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// Takes a position counted from 1 and swaps its order: row 3, column 2 becomes
// getCellByPosition(1, 2). Callers run InSheet first and stand inside a try block, since a
// position beyond the sheet's end throws.
Reference<css::table::XCell> CellAt(const Reference<css::sheet::XSpreadsheet>& sheet, int32_t row,
                                    int32_t column) {
    return sheet->getCellByPosition(column - 1, row - 1);
}

// The string is what the cell shows, so a formula cell gives its result here and not the formula.
CellValue TextValue(const UnoSession& session, const Reference<css::table::XCell>& cell) {
    const Reference<css::text::XText> text(cell, UNO_QUERY_THROW);
    return {CellValue::Kind::Text, 0, session.fromUno(text->getString())};
}

// A cell address out of the sheet's bounds is an exception of the office; a row or column
// below 1 is ours to refuse.
bool InSheet(UnoSession& session, int32_t row, int32_t column) {
    if (row >= 1 && column >= 1) {
        return true;
    }
    return session.fail(SpreadsheetError::Kind::Failed,
                        "row " + std::to_string(row) + ", column " + std::to_string(column));
}

}  // namespace

std::optional<CellValue> UnoSheet::cell(int32_t row, int32_t column) {
    if (!InSheet(*session_, row, column)) {
        return std::nullopt;
    }
    try {
        const Reference<css::table::XCell> cell = CellAt(sheet_, row, column);
        CellValue value;
        switch (cell->getType()) {
            case css::table::CellContentType_EMPTY:
                break;
            case css::table::CellContentType_VALUE:
                value = {CellValue::Kind::Number, cell->getValue(), {}};
                break;
            case css::table::CellContentType_FORMULA: {
                const Reference<css::beans::XPropertySet> properties(cell, UNO_QUERY_THROW);
                sal_Int32 resultType = 0;
                properties->getPropertyValue("FormulaResultType2") >>= resultType;
                value = resultType == css::sheet::FormulaResult::VALUE && cell->getError() == 0
                            ? CellValue{CellValue::Kind::Number, cell->getValue(), {}}
                            : TextValue(*session_, cell);
                break;
            }
            default:
                value = TextValue(*session_, cell);
                break;
        }
        session_->succeed();
        return value;
    } catch (const css::uno::Exception& exception) {
        session_->fail(exception);
        return std::nullopt;
    }
}

bool UnoSheet::setCellNumber(int32_t row, int32_t column, double value) {
    if (!InSheet(*session_, row, column)) {
        return false;
    }
    try {
        CellAt(sheet_, row, column)->setValue(value);
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

bool UnoSheet::setCellText(int32_t row, int32_t column, std::string_view text) {
    if (!InSheet(*session_, row, column)) {
        return false;
    }
    try {
        const Reference<css::text::XText> cellText(CellAt(sheet_, row, column), UNO_QUERY_THROW);
        cellText->setString(session_->toUno(text));
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

bool UnoSheet::setCellFormulaLocal(int32_t row, int32_t column, std::string_view formula) {
    if (!InSheet(*session_, row, column)) {
        return false;
    }
    try {
        const Reference<css::beans::XPropertySet> cell(CellAt(sheet_, row, column),
                                                       UNO_QUERY_THROW);
        cell->setPropertyValue("FormulaLocal", css::uno::Any(session_->toUno(formula)));
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

bool UnoSheet::clearCell(int32_t row, int32_t column) {
    if (!InSheet(*session_, row, column)) {
        return false;
    }
    try {
        const Reference<css::sheet::XSheetOperation> range(
            sheet_->getCellRangeByPosition(column - 1, row - 1, column - 1, row - 1),
            UNO_QUERY_THROW);
        // The contents only, as a user's "delete contents": the cell keeps its format.
        range->clearContents(css::sheet::CellFlags::VALUE | css::sheet::CellFlags::DATETIME |
                             css::sheet::CellFlags::STRING | css::sheet::CellFlags::FORMULA);
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

bool UnoSheet::insertRowCopies(int32_t sourceRow, int32_t firstRow, int32_t count) {
    if (count <= 0) {
        return true;
    }
    if (!InSheet(*session_, sourceRow, 1) || !InSheet(*session_, firstRow, 1)) {
        return false;
    }
    try {
        const Reference<css::table::XColumnRowRange> rowsAndColumns(sheet_, UNO_QUERY_THROW);
        rowsAndColumns->getRows()->insertByIndex(firstRow - 1, count);
        const sal_Int32 lastColumn = rowsAndColumns->getColumns()->getCount() - 1;
        // The source row moved down when the rows went in above it.
        const sal_Int32 from = sourceRow >= firstRow ? sourceRow - 1 + count : sourceRow - 1;
        const Reference<css::sheet::XCellRangeAddressable> addressable(sheet_, UNO_QUERY_THROW);
        const sal_Int16 sheetIndex = addressable->getRangeAddress().Sheet;
        const css::table::CellRangeAddress source(sheetIndex, 0, from, lastColumn, from);
        const Reference<css::sheet::XCellRangeMovement> movement(sheet_, UNO_QUERY_THROW);
        for (int32_t i = 0; i < count; ++i) {
            movement->copyRange(css::table::CellAddress(sheetIndex, 0, firstRow - 1 + i), source);
        }
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

bool UnoSheet::setVisible(bool visible) {
    try {
        const Reference<css::beans::XPropertySet> properties(sheet_, UNO_QUERY_THROW);
        properties->setPropertyValue("IsVisible", css::uno::Any(visible));
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

bool UnoSheet::activateAndSelect(int32_t row, int32_t column) {
    if (!InSheet(*session_, row, column)) {
        return false;
    }
    try {
        const Reference<css::frame::XModel> model(document_, UNO_QUERY_THROW);
        const Reference<css::frame::XController> controller = model->getCurrentController();
        if (!controller.is()) {
            return true;  // a document without a view: nothing to show
        }
        const Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY_THROW);
        view->setActiveSheet(sheet_);
        const Reference<css::view::XSelectionSupplier> selection(controller, UNO_QUERY_THROW);
        selection->select(css::uno::Any(
            sheet_->getCellRangeByPosition(column - 1, row - 1, column - 1, row - 1)));
        return true;
    } catch (const css::uno::Exception& exception) {
        return session_->fail(exception);
    }
}

}  // namespace lark::uno
