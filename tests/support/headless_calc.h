#pragma once
// A headless LibreOffice Calc of the test's own: its own profile in a temporary folder (with
// the test macro library Quorvel/Ditch installed), its own pipe, ended by its process id.
//
//     HeadlessCalc calc;
//     ASSERT_TRUE(calc.started()) << calc.failure();
//     auto host = std::make_unique<uno::UnoSpreadsheetHost>(calc.connect(), "WINDOWS-1250");
//
// The macros write what they were given into macroLog().

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace lark::test {

class HeadlessCalc {
  public:
    HeadlessCalc();
    ~HeadlessCalc();
    HeadlessCalc(const HeadlessCalc&) = delete;
    HeadlessCalc& operator=(const HeadlessCalc&) = delete;

    bool started() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }
    // The UNO connection description to hand to the host.
    const std::string& connect() const { return connect_; }
    // A folder for the test's workbooks.
    std::string folder() const { return dir_.file("files"); }
    // The process id of the office itself (the launcher's child); -1 when unknown.
    pid_t officeProcess() const { return officePid_; }
    // The lines the test macros wrote, in order.
    std::vector<std::string> macroLog() const;

  private:
    bool makeProfile();
    bool startOffice();
    bool waitForPipe();

    TempDir dir_;
    std::string connect_;
    std::string failure_;
    pid_t pid_ = -1;        // the launcher
    pid_t officePid_ = -1;  // the office it started
};

// A workbook made in the office from the cells given, sheet by sheet: each sheet is a name
// and rows of cell texts; a text that starts with "=" is a formula, one that reads as a
// number a number. Written to `path` (the format follows the extension).
struct SheetCells {
    std::string name;
    std::vector<std::vector<std::string>> rows;
};
bool MakeWorkbook(const std::string& connect, const std::string& path,
                  const std::vector<SheetCells>& sheets, std::string& failure);

}  // namespace lark::test
