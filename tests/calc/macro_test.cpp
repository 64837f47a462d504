// Macros of the user's macro library, run in a real Calc.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hosts/uno/uno_spreadsheet_host.h"
#include "support/headless_calc.h"

namespace lark::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(CalcMacro, TextPassedByReferenceComesBackFilled) {
    HeadlessCalc calc;
    ASSERT_TRUE(calc.started()) << calc.failure();
    const auto host = std::make_unique<uno::UnoSpreadsheetHost>(calc.connect(), "WINDOWS-1250");
    std::vector<MacroArgument> arguments{{std::string("/p/ditch.xls")},
                                         {std::string("D1")},
                                         {std::string(), true},
                                         {std::string("DESIGN")},
                                         {std::string("M001")},
                                         {std::string("L   ")},
                                         {std::string("R   ")},
                                         {100.0},
                                         {250.5},
                                         {100.0},
                                         {300.0}};
    const std::optional<MacroResult> result =
        host->runMacro({"Quorvel", "Ditch", "ConvertListToLinemode"}, arguments);
    ASSERT_TRUE(result.has_value()) << host->lastError().detail;
    ASSERT_EQ(result->byReference.count(2), 1u);
    EXPECT_EQ(result->byReference.at(2), "rem,D1 DESIGN M001\r\nrem,ditches L   R   ");
    EXPECT_THAT(calc.macroLog(),
                ElementsAre("ConvertListToLinemode|/p/ditch.xls|D1|DESIGN|[M001]|[L   ]|[R   ]| "
                            "100| 250.5| 100| 300"));
}

// The process id is kept outside the inner block, because the destructor of calc at its end has to
// stop the process.
TEST(HeadlessCalcOffice, EndsByItsProcessIdWithTheTest) {
    pid_t office = -1;
    {
        HeadlessCalc calc;
        ASSERT_TRUE(calc.started()) << calc.failure();
        office = calc.officeProcess();
        ASSERT_GT(office, 0);
        // Finding the connection in the command line shows that the id belongs to this very
        // office.
        EXPECT_THAT(ReadFile("/proc/" + std::to_string(office) + "/cmdline"),
                    HasSubstr(calc.connect()));
    }
    // The system may give a freed id to another process, so the test looks for the program name
    // and does not ask whether the entry exists.
    EXPECT_THAT(ReadFile("/proc/" + std::to_string(office) + "/cmdline"),
                Not(HasSubstr("soffice.bin")));
}

}  // namespace
}  // namespace lark::test
