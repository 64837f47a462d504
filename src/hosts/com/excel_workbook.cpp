#ifdef _WIN32

#include "hosts/com/excel_workbook.h"

#include <cwctype>

#include "hosts/com/com_text.h"

namespace lark::com {

namespace {

// Excel's values of its enumerations that the host passes.
constexpr long kCalculationAutomatic = -4105;
constexpr long kCalculationManual = -4135;
constexpr long kShiftDown = -4121;

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    return text;
}

class ExcelSheet : public SpreadsheetSheet {
  public:
    ExcelSheet(std::shared_ptr<ExcelState> state, DispatchObject sheet)
        : state_(std::move(state)), sheet_(std::move(sheet)) {}

    std::optional<CellValue> cell(int32_t row, int32_t column) override {
        auto cell = cellObject(row, column);
        std::optional<Variant> value = cell ? state().took(cell->get("Value")) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        return ValueOf(*value);
    }
    bool setCellNumber(int32_t row, int32_t column, double value) override {
        return set(row, column, "Value", Variant::Number(value));
    }
    bool setCellText(int32_t row, int32_t column, std::string_view text) override {
        // A leading apostrophe keeps a text a text: Excel would read "12" as a number and
        // "=A1" as a formula, and shows neither the apostrophe nor keeps it in the value.
        return set(row, column, "Value", Variant::Text(L"'" + WideText(text, state().codePage)));
    }
    bool setCellFormulaLocal(int32_t row, int32_t column, std::string_view formula) override {
        return set(row, column, "FormulaLocal", Variant::Text(WideText(formula, state().codePage)));
    }
    bool clearCell(int32_t row, int32_t column) override {
        auto cell = cellObject(row, column);
        return cell && state().took(cell->call("ClearContents")).has_value();
    }
    bool insertRowCopies(int32_t sourceRow, int32_t firstRow, int32_t count) override {
        auto source = state().took(sheet_.object("Rows", Args(Argument::Integer(sourceRow))));
        if (!source || !state().took(source->call("Copy"))) {
            return false;
        }
        const std::string rows =
            std::to_string(firstRow) + ":" + std::to_string(firstRow + count - 1);
        auto target = state().took(sheet_.object("Rows", Args(state().text(rows))));
        return target && state()
                             .took(target->call("Insert", Args(Argument::Integer(kShiftDown))))
                             .has_value();
    }
    bool setVisible(bool visible) override {
        return state().went(sheet_.put("Visible", Variant::Boolean(visible)));
    }
    bool activateAndSelect(int32_t row, int32_t column) override {
        if (!state().took(sheet_.call("Activate"))) {
            return false;
        }
        auto cell = cellObject(row, column);
        return cell && state().took(cell->call("Select")).has_value();
    }

  private:
    ExcelState& state() { return *state_; }
    std::optional<DispatchObject> cellObject(int32_t row, int32_t column) {
        return state().took(
            sheet_.object("Cells", Args(Argument::Integer(row), Argument::Integer(column))));
    }
    bool set(int32_t row, int32_t column, std::string_view member, Variant value) {
        auto cell = cellObject(row, column);
        return cell && state().went(cell->put(member, std::move(value)));
    }
    CellValue ValueOf(const Variant& value) {
        switch (value.type()) {
            case VT_EMPTY:
            case VT_NULL:
                return {};
            case VT_BSTR:
                return {CellValue::Kind::Text, 0,
                        CodePageText(value.wide().value_or(L""), state().codePage)};
            default:
                if (const std::optional<double> number = value.number()) {
                    return {CellValue::Kind::Number, *number, {}};
                }
                return {CellValue::Kind::Text, 0,
                        CodePageText(value.wide().value_or(L""), state().codePage)};
        }
    }
    std::shared_ptr<ExcelState> state_;
    DispatchObject sheet_;
};

class ExcelWorkbook : public SpreadsheetWorkbook {
  public:
    ExcelWorkbook(std::shared_ptr<ExcelState> state, DispatchObject workbook)
        : state_(std::move(state)), workbook_(std::move(workbook)) {}

    std::optional<bool> hasSheet(std::string_view name) override {
        auto sheets = state().took(workbook_.object("Worksheets"));
        auto count = sheets ? state().took(sheets->get("Count")) : std::nullopt;
        if (!count) {
            return std::nullopt;
        }
        const std::wstring wanted = Lower(WideText(name, state().codePage));
        for (long index = 1; index <= count->integer().value_or(0); ++index) {
            auto sheet = state().took(sheets->object("Item", Args(Argument::Integer(index))));
            auto named = sheet ? state().took(sheet->get("Name")) : std::nullopt;
            if (!named) {
                return std::nullopt;
            }
            if (Lower(named->wide().value_or(L"")) == wanted) {
                return true;
            }
        }
        return false;
    }
    std::unique_ptr<SpreadsheetSheet> sheet(std::string_view name) override {
        auto found = sheetNamed(name);
        return found ? MakeExcelSheet(state_, std::move(*found)) : nullptr;
    }
    bool copySheet(std::string_view source, std::string_view copyName) override {
        auto original = sheetNamed(source);
        if (!original ||
            !state().took(original->call("Copy", Args(Argument::Object(original->get()))))) {
            return false;
        }
        // The copy stands just before the original, which moved one place on.
        auto index = state().took(original->get("Index"));
        auto sheets = state().took(workbook_.object("Worksheets"));
        if (!index || !sheets) {
            return false;
        }
        auto copy = state().took(
            sheets->object("Item", Args(Argument::Integer(index->integer().value_or(1) - 1))));
        return copy &&
               state().went(copy->put("Name", Variant::Text(WideText(copyName, state().codePage))));
    }
    bool removeSheet(std::string_view name) override {
        auto found = sheetNamed(name);
        if (!found) {
            return false;
        }
        // Excel asks before it deletes a sheet; with nobody to answer, the question is off
        // for the call and back as it was afterwards.
        DispatchObject& application = *state().application;
        auto alerts = state().took(application.get("DisplayAlerts"));
        if (!alerts || !state().went(application.put("DisplayAlerts", Variant::Boolean(false)))) {
            return false;
        }
        const bool deleted = state().took(found->call("Delete")).has_value();
        if (state().application) {
            (void)state().application->put("DisplayAlerts",
                                           Variant::Boolean(alerts->boolean().value_or(true)));
        }
        return deleted;
    }
    bool renameSheet(std::string_view name, std::string_view newName) override {
        auto found = sheetNamed(name);
        return found &&
               state().went(found->put("Name", Variant::Text(WideText(newName, state().codePage))));
    }
    bool setAutomaticCalculation(bool automatic) override {
        if (!state().application) {
            return false;
        }
        return state().went(state().application->put(
            "Calculation",
            Variant::Integer(automatic ? kCalculationAutomatic : kCalculationManual)));
    }

  private:
    ExcelState& state() { return *state_; }
    std::optional<DispatchObject> sheetNamed(std::string_view name) {
        auto sheets = state().took(workbook_.object("Worksheets"));
        if (!sheets) {
            return std::nullopt;
        }
        return state().took(sheets->object("Item", Args(state().text(name))));
    }
    std::shared_ptr<ExcelState> state_;
    DispatchObject workbook_;
};

}  // namespace

std::unique_ptr<SpreadsheetWorkbook> MakeExcelWorkbook(std::shared_ptr<ExcelState> state,
                                                       DispatchObject workbook) {
    return std::make_unique<ExcelWorkbook>(std::move(state), std::move(workbook));
}

std::unique_ptr<SpreadsheetSheet> MakeExcelSheet(std::shared_ptr<ExcelState> state,
                                                 DispatchObject sheet) {
    return std::make_unique<ExcelSheet>(std::move(state), std::move(sheet));
}

}  // namespace lark::com

#endif
