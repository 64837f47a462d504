#pragma once
// A spreadsheet host for tests: workbooks by path, each with its sheets in order, and macros
// by Library.Module.Macro, all recording what they were asked. The host keeps the state;
// the workbook and sheet objects it hands out are thin handles onto it.
//
//     FakeSpreadsheet calc;
//     FakeSheet& sheet = calc.addWorkbook("/p/excel/ditch.xls").addSheet("Data");
//     sheet.setText(1, 1, "key");
//     calc.failOn = "SetCellNumber";  // that call fails from now on
//
// Everything is inline: the test programs pick it up by including this header.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hosts/spreadsheet_host.h"

namespace lark::test {

// Row and column numbers are plain map keys: nothing checks their range, and a cell that was never
// written has no entry.
struct FakeSheet {
    std::string name;
    bool visible = true;
    std::map<std::pair<int32_t, int32_t>, CellValue> cells;  // (row, column)
    std::map<std::pair<int32_t, int32_t>, std::string> formulas;

    // This and setNumber write straight into the sheet, with no log entry and no chance to fail,
    // so a test can prepare its data without disturbing calls or failAfter.
    void setText(int32_t row, int32_t column, std::string text) {
        cells[{row, column}] = {CellValue::Kind::Text, 0, std::move(text)};
    }
    void setNumber(int32_t row, int32_t column, double number) {
        cells[{row, column}] = {CellValue::Kind::Number, number, {}};
    }
    // Returns a copy. A missing entry gives a default CellValue, and the lookup does not create
    // one.
    CellValue cell(int32_t row, int32_t column) const {
        const auto hit = cells.find({row, column});
        return hit == cells.end() ? CellValue{} : hit->second;
    }
    // The cell as a test compares it: "" when empty, a number in its shortest form.
    std::string shown(int32_t row, int32_t column) const {
        const CellValue value = cell(row, column);
        if (value.kind == CellValue::Kind::Number) {
            // std::to_string writes six decimals, so 2.5 becomes "2.500000" and then "2.5". For 50
            // the trimming stops at the point, leaving "50.", and the point goes next; the zero of
            // "50" is therefore kept, and 0 is shown as "0".
            std::string text = std::to_string(value.number);
            text.erase(text.find_last_not_of('0') + 1);
            if (text.back() == '.') {
                text.pop_back();
            }
            return text;
        }
        return value.text;
    }
};

struct FakeWorkbook {
    std::string path;
    std::deque<FakeSheet> sheets;  // in order; a deque keeps references stable on growth
    bool automaticCalculation = true;

    // The reference holds while sheets are added at the end. CopySheet and RemoveSheet insert and
    // erase inside the deque, which may move its elements, so look the sheet up again with sheet()
    // after them.
    FakeSheet& addSheet(const std::string& name) {
        sheets.push_back(FakeSheet{name, true, {}, {}});
        return sheets.back();
    }
    // Names must match exactly, case included. The pointer is meant for immediate use, for the
    // same reason as the reference from addSheet.
    FakeSheet* sheet(std::string_view name) {
        for (FakeSheet& sheet : sheets) {
            if (sheet.name == name) {
                return &sheet;
            }
        }
        return nullptr;
    }
};

struct FakeMacroCall {
    std::string name;  // Library.Module.Macro
    std::vector<MacroArgument> arguments;
};

class FakeSpreadsheet : public SpreadsheetHost {
  public:
    bool running = true;            // false: nothing answers on the connection
    bool isAvailable = true;        // false: a build without the office SDK
    std::string unavailableChoice;  // ... or one asked for the host= it cannot serve
    std::string failOn;             // the name of a call that fails from now on
    int failAfter = 0;              // ... after this many of them went through
    std::deque<FakeWorkbook> workbooks;
    int activeIndex = -1;            // index into workbooks of the active one; bindWorkbook sets it
    std::vector<std::string> calls;  // every call in order, "BindWorkbook /p/x.xls", ...
    std::vector<FakeMacroCall> macroCalls;
    // What a macro does: fills the results by reference; returns false when it fails.
    std::map<std::string, std::function<bool(std::vector<MacroArgument>&, MacroResult&)>> macros;

    FakeWorkbook& addWorkbook(const std::string& path) {
        workbooks.push_back(FakeWorkbook{path, {}, true});
        return workbooks.back();
    }
    // Finds a workbook for the test itself: unlike BindWorkbook it neither logs nor changes
    // activeWorkbook.
    FakeWorkbook* workbook(const std::string& path) {
        for (FakeWorkbook& book : workbooks) {
            if (book.path == path) {
                return &book;
            }
        }
        return nullptr;
    }

    // Records the call; false when it is to fail.
    bool call(const std::string& what, const std::string& detail = {}) {
        calls.push_back(detail.empty() ? what : what + " " + detail);
        if (!isAvailable) {
            error_ = {SpreadsheetError::Kind::NotAvailable, unavailableChoice};
            return false;
        }
        if (!running) {
            error_ = {SpreadsheetError::Kind::NotRunning, "pipe,name=larkspire"};
            return false;
        }
        if (what == failOn && failAfter-- <= 0) {
            error_ = {SpreadsheetError::Kind::Failed, what + " refused"};
            return false;
        }
        return true;
    }
    bool fail(std::string detail) {
        error_ = {SpreadsheetError::Kind::Failed, std::move(detail)};
        return false;
    }

    bool available() const override { return isAvailable; }
    bool attach() override { return call("Attach"); }
    std::unique_ptr<SpreadsheetWorkbook> bindWorkbook(const std::string& path) override;
    std::unique_ptr<SpreadsheetWorkbook> activeWorkbook() override;
    std::optional<MacroResult> runMacro(const MacroName& name,
                                        const std::vector<MacroArgument>& arguments) override {
        const std::string full = name.library + "." + name.module + "." + name.macro;
        if (!call("RunMacro", full)) {
            return std::nullopt;
        }
        macroCalls.push_back({full, arguments});
        MacroResult result;
        const auto macro = macros.find(full);
        if (macro == macros.end()) {
            fail("no macro " + full);
            return std::nullopt;
        }
        std::vector<MacroArgument> given = arguments;
        if (!macro->second(given, result)) {
            fail(full + " failed");
            return std::nullopt;
        }
        return result;
    }
    SpreadsheetError lastError() const override { return error_; }

  private:
    SpreadsheetError error_;
};

class FakeSheetHandle : public SpreadsheetSheet {
  public:
    FakeSheetHandle(FakeSpreadsheet& host, FakeWorkbook& book, std::string name)
        : host_(host), book_(book), name_(std::move(name)) {}

    std::optional<CellValue> cell(int32_t row, int32_t column) override {
        if (!host_.call("Cell", at(row, column)) || !sheet()) {
            return std::nullopt;
        }
        return sheet()->cell(row, column);
    }
    bool setCellNumber(int32_t row, int32_t column, double value) override {
        if (!host_.call("SetCellNumber", at(row, column)) || !sheet()) {
            return false;
        }
        sheet()->setNumber(row, column, value);
        return true;
    }
    bool setCellText(int32_t row, int32_t column, std::string_view text) override {
        if (!host_.call("SetCellText", at(row, column)) || !sheet()) {
            return false;
        }
        sheet()->setText(row, column, std::string(text));
        return true;
    }
    bool setCellFormulaLocal(int32_t row, int32_t column, std::string_view formula) override {
        if (!host_.call("SetCellFormulaLocal", at(row, column)) || !sheet()) {
            return false;
        }
        sheet()->formulas[{row, column}] = std::string(formula);
        sheet()->setText(row, column, std::string(formula));
        return true;
    }
    bool clearCell(int32_t row, int32_t column) override {
        if (!host_.call("ClearCell", at(row, column)) || !sheet()) {
            return false;
        }
        sheet()->cells.erase({row, column});
        sheet()->formulas.erase({row, column});
        return true;
    }
    bool insertRowCopies(int32_t sourceRow, int32_t firstRow, int32_t count) override {
        if (!host_.call("InsertRowCopies", std::to_string(sourceRow) + " " +
                                               std::to_string(firstRow) + " " +
                                               std::to_string(count)) ||
            !sheet()) {
            return false;
        }
        std::map<std::pair<int32_t, int32_t>, CellValue> moved;
        for (const auto& [address, value] : sheet()->cells) {
            const int32_t row = address.first >= firstRow ? address.first + count : address.first;
            moved[{row, address.second}] = value;
        }
        const int32_t from = sourceRow >= firstRow ? sourceRow + count : sourceRow;
        for (const auto& [address, value] : std::map(moved)) {
            if (address.first == from) {
                for (int32_t i = 0; i < count; ++i) {
                    moved[{firstRow + i, address.second}] = value;
                }
            }
        }
        sheet()->cells = std::move(moved);
        return true;
    }
    bool setVisible(bool visible) override {
        if (!host_.call("SetVisible", name_ + (visible ? " 1" : " 0")) || !sheet()) {
            return false;
        }
        sheet()->visible = visible;
        return true;
    }
    bool activateAndSelect(int32_t row, int32_t column) override {
        return host_.call("ActivateAndSelect", name_ + " " + at(row, column)) && sheet();
    }

  private:
    // Gives "3,2" for row 3, column 2. Cell calls are logged with this address alone, without the
    // sheet name.
    static std::string at(int32_t row, int32_t column) {
        return std::to_string(row) + "," + std::to_string(column);
    }
    // nullptr when the sheet was removed meanwhile.
    FakeSheet* sheet() {
        FakeSheet* found = book_.sheet(name_);
        if (!found) {
            host_.fail("no sheet " + name_);
        }
        return found;
    }
    FakeSpreadsheet& host_;
    FakeWorkbook& book_;
    std::string name_;
};

class FakeWorkbookHandle : public SpreadsheetWorkbook {
  public:
    FakeWorkbookHandle(FakeSpreadsheet& host, FakeWorkbook& book) : host_(host), book_(book) {}

    std::optional<bool> hasSheet(std::string_view name) override {
        if (!host_.call("HasSheet", std::string(name))) {
            return std::nullopt;
        }
        return book_.sheet(name) != nullptr;
    }
    std::unique_ptr<SpreadsheetSheet> sheet(std::string_view name) override {
        if (!host_.call("Sheet", std::string(name))) {
            return nullptr;
        }
        if (!book_.sheet(name)) {
            host_.fail("no sheet " + std::string(name));
            return nullptr;
        }
        return std::make_unique<FakeSheetHandle>(host_, book_, std::string(name));
    }
    bool copySheet(std::string_view source, std::string_view copyName) override {
        if (!host_.call("CopySheet", std::string(source) + " " + std::string(copyName))) {
            return false;
        }
        for (auto it = book_.sheets.begin(); it != book_.sheets.end(); ++it) {
            if (it->name == source) {
                FakeSheet copy = *it;
                copy.name = std::string(copyName);
                book_.sheets.insert(it, std::move(copy));
                return true;
            }
        }
        return host_.fail("no sheet " + std::string(source));
    }
    bool removeSheet(std::string_view name) override {
        if (!host_.call("RemoveSheet", std::string(name))) {
            return false;
        }
        for (auto it = book_.sheets.begin(); it != book_.sheets.end(); ++it) {
            if (it->name == name) {
                book_.sheets.erase(it);
                return true;
            }
        }
        return host_.fail("no sheet " + std::string(name));
    }
    bool renameSheet(std::string_view name, std::string_view newName) override {
        if (!host_.call("RenameSheet", std::string(name) + " " + std::string(newName))) {
            return false;
        }
        FakeSheet* sheet = book_.sheet(name);
        if (!sheet || book_.sheet(newName)) {
            return host_.fail("cannot rename " + std::string(name));
        }
        sheet->name = std::string(newName);
        return true;
    }
    bool setAutomaticCalculation(bool automatic) override {
        if (!host_.call("SetAutomaticCalculation", automatic ? "1" : "0")) {
            return false;
        }
        book_.automaticCalculation = automatic;
        return true;
    }

  private:
    FakeSpreadsheet& host_;
    FakeWorkbook& book_;
};

inline std::unique_ptr<SpreadsheetWorkbook> FakeSpreadsheet::bindWorkbook(const std::string& path) {
    if (!call("BindWorkbook", path)) {
        return nullptr;
    }
    for (size_t i = 0; i < workbooks.size(); ++i) {
        if (workbooks[i].path == path) {
            activeIndex = static_cast<int>(i);
            return std::make_unique<FakeWorkbookHandle>(*this, workbooks[i]);
        }
    }
    fail("cannot open " + path);
    return nullptr;
}

inline std::unique_ptr<SpreadsheetWorkbook> FakeSpreadsheet::activeWorkbook() {
    if (!call("ActiveWorkbook")) {
        return nullptr;
    }
    if (activeIndex < 0) {
        fail("no workbook");
        return nullptr;
    }
    return std::make_unique<FakeWorkbookHandle>(*this, workbooks[static_cast<size_t>(activeIndex)]);
}

}  // namespace lark::test
