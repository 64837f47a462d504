#pragma once
// What the system needs of the spreadsheet application: attaching to the one the user runs,
// binding workbooks by path, reading and writing cells, the few sheet operations of the
// earthwork fill, and running a macro of the user's macro library.
//
// Texts cross this interface as bytes of the core's code page; the implementation converts.
// Rows and columns count from 1. Every call may fail (the application went away, a sheet is
// missing, a call was refused): calls that return bool, optional or a pointer say whether
// they went through, and lastError() then says what went wrong, for the message.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lark {

// A cell's value as the spreadsheet holds it (for a formula: its result).
struct CellValue {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;
};

class SpreadsheetSheet {
  public:
    virtual ~SpreadsheetSheet() = default;
    virtual std::optional<CellValue> cell(int32_t row, int32_t column) = 0;
    virtual bool setCellNumber(int32_t row, int32_t column, double value) = 0;
    // A constant text, never read as a number or a formula.
    virtual bool setCellText(int32_t row, int32_t column, std::string_view text) = 0;
    // A formula as the user types it: in the application's interface language and with its
    // list separator.
    virtual bool setCellFormulaLocal(int32_t row, int32_t column, std::string_view formula) = 0;
    virtual bool clearCell(int32_t row, int32_t column) = 0;
    // Inserts `count` rows before `firstRow` (shifting the rows below down, references
    // included) and makes each a copy of `sourceRow`.
    virtual bool insertRowCopies(int32_t sourceRow, int32_t firstRow, int32_t count) = 0;
    virtual bool setVisible(bool visible) = 0;
    // Makes the sheet the shown one and selects the cell (where the application shows it).
    virtual bool activateAndSelect(int32_t row, int32_t column) = 0;
};

class SpreadsheetWorkbook {
  public:
    virtual ~SpreadsheetWorkbook() = default;
    // nullopt when the question itself failed.
    virtual std::optional<bool> hasSheet(std::string_view name) = 0;
    // nullptr when the sheet is absent or the call failed.
    virtual std::unique_ptr<SpreadsheetSheet> sheet(std::string_view name) = 0;
    // A copy of the sheet `source`, named `copyName`, placed before `source`.
    virtual bool copySheet(std::string_view source, std::string_view copyName) = 0;
    virtual bool removeSheet(std::string_view name) = 0;
    virtual bool renameSheet(std::string_view name, std::string_view newName) = 0;
    virtual bool setAutomaticCalculation(bool automatic) = 0;
};

// Library.Module.Macro of the user's macros. `book` is the workbook written before a "!"
// ("Quorvel.xla" of "Quorvel.xla!Ditch.aaDrawPips"), as the user wrote it; empty when the
// name had none.
struct MacroName {
    std::string library;
    std::string module;
    std::string macro;
    std::string book{};
};

// A text passed by reference comes back in MacroResult::byReference under its index.
struct MacroArgument {
    std::variant<std::string, double> value;
    bool byReference = false;
};

struct MacroResult {
    std::map<size_t, std::string> byReference;
};

// Why the last call failed.
struct SpreadsheetError {
    enum class Kind {
        None,
        NotAvailable,   // this build has no interface to the spreadsheet application
        NotRunning,     // nothing answers on the connection
        NoApplication,  // no application of the kind runs, or the one attached went away
        Locked,         // the workbook is locked by another user or a crashed session
        Failed,         // the call itself failed; the detail says how
    };
    Kind kind = Kind::None;
    std::string detail;  // the application's own words, in the code page
};

class SpreadsheetHost {
  public:
    virtual ~SpreadsheetHost() = default;
    // False in a build without the spreadsheet application's interface: every other call
    // then fails.
    virtual bool available() const = 0;
    // Whether a spreadsheet application answers on the configured connection (connecting
    // when it is not connected yet).
    virtual bool attach() = 0;
    // The workbook with this full path: the open one when it is open, otherwise the
    // application opens it. It becomes the workbook the host works on.
    virtual std::unique_ptr<SpreadsheetWorkbook> bindWorkbook(const std::string& path) = 0;
    // The workbook the user works on: the application's current one, else the one bound
    // last.
    virtual std::unique_ptr<SpreadsheetWorkbook> activeWorkbook() = 0;
    virtual std::optional<MacroResult> runMacro(const MacroName& name,
                                                const std::vector<MacroArgument>& arguments) = 0;
    // What went wrong in the last failed call of the host or of one of its workbooks and
    // sheets.
    virtual SpreadsheetError lastError() const = 0;
};

}  // namespace lark
