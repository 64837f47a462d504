// Warnings never change what is compiled: the run collects them, one for each source
// place, and -W none and -W error leave them out or stop the run with them.

#include "compiler/run_warnings.h"

#include <gtest/gtest.h>

#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::WriteFile;

struct WarningCase {
    const char* name;
    std::string main;
    std::string module;  // m.lkm
    std::string text;    // the one warning
    std::string where;
};

void PrintTo(const WarningCase& c, std::ostream* os) {
    *os << c.name;
}

class Warnings : public ::testing::TestWithParam<WarningCase> {
  protected:
    // The compiled pieces of main.lkf, run with the mode.
    std::vector<std::string> run(WarningMode mode) {
        WriteFile(fx.project("main.lkf"), GetParam().main);
        WriteFile(fx.project("m.lkm"), GetParam().module);
        fx.mx.inputs.clear();
        fx.compiler->warnings().mode = mode;
        RunEntries(*fx.compiler, {"main.lkf"});
        return fx.mx.inputs;
    }
    CompilerFixture fx;
};

TEST_P(Warnings, AreCollectedOncePerPlaceAndChangeNothing) {
    const std::vector<std::string> quiet = run(WarningMode::None);
    EXPECT_TRUE(fx.compiler->warnings().all().empty());
    SetReady(*fx.compiler);
    EXPECT_EQ(run(WarningMode::Shown), quiet);
    EXPECT_FALSE(fx.compiler->stopped()) << fx.compiler->status().runMessage;
    ASSERT_EQ(fx.compiler->warnings().all().size(), 1u);
    EXPECT_EQ(fx.compiler->warnings().all()[0].text, GetParam().text);
    EXPECT_EQ(fx.compiler->warnings().all()[0].where, GetParam().where);
}

TEST_P(Warnings, StopTheRunWithWError) {
    run(WarningMode::Error);
    EXPECT_TRUE(fx.compiler->stopped());
    EXPECT_EQ(
        fx.compiler->status().runMessage,
        fx.compiler->text("Compiler.warningStops", GetParam().text) + "\n" + GetParam().where);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Warnings,
    ::testing::Values(
        WarningCase{"NoFunction", "insert,m\nrepeat=3\n",
                    "repeat\nmoss,|lenn(count)|,|lenn(1)|\nendrepeat\n",
                    "lenn is no function: the call gives \"\" (a misspelt name?)",
                    "at m.lkm line 2, inserted from main.lkf line 2"},
        WarningCase{"DataWithoutEnd", "moss\ninsert,m\nrepeat=single\na\nb\n",
                    "repeat\n|f1|\nendrepeat\n",
                    "The single loop found no \"end\" line: the rest of the file, up to line 5, "
                    "was taken as data.",
                    "at main.lkf line 5"},
        WarningCase{"DataLineOfFifteenFields",
                    "insert,m\nrepeat=single\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o\nend\n",
                    "repeat\n|f1|\nendrepeat\n",
                    "A data line of 15 fields: the loop reads the first 14, the rest is dropped.",
                    "at main.lkf line 3"},
        WarningCase{"DefaultAfterOutput", "insert,m.\n", "moss\ndefault\nw=1\nmoss,|w|\n",
                    "A default line after the module's first output line: the lines above it "
                    "were compiled without these defaults.",
                    "at m.lkm line 2, inserted from main.lkf line 1"}));

}  // namespace
}  // namespace lark
