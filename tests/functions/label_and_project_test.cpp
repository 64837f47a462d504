// getnextlabel, getfreelabel, getparam and sheets.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/engine_compiler.h"

namespace lark {
namespace {

using test::EngineCompilerFixture;
using test::WriteFile;

// The label searches look at labels, so these tests share one arbitrary pair of points.
const std::vector<test::SeedPoint> kLine{{1000, 2000, 1, 0}, {1010, 2000, 1, 10}};

// The prefix is padded with zeros to four characters and counted up in base 36 until a label is
// not in use. The padded prefix keeps its case when it is free itself, whereas a counted label
// comes back in lower case: M000, then m001.
TEST(FreeLabels, SearchInBase36FromThePrefixPaddedWithZeros) {
    EngineCompilerFixture fx;
    fx.seed("DES", {{"N000", kLine}});
    EXPECT_EQ(fx.run("let,g_a=getfreelabel(DES,M)\n"), "");
    EXPECT_EQ(fx.var("g_a"), "M000");
    fx.seed("DES", {{"M000", kLine}});
    EXPECT_EQ(fx.run("let,b=getfreelabel(DES,M)\n"), "");
    EXPECT_EQ(fx.var("b"), "m001");
    fx.seed("DES", {{"M001", kLine},
                    {"M002", kLine},
                    {"M003", kLine},
                    {"M004", kLine},
                    {"M005", kLine},
                    {"M006", kLine},
                    {"M007", kLine},
                    {"M008", kLine},
                    {"M009", kLine}});
    // M00 starts at M000 as well. With 0 to 9 taken, the next base 36 digit is a, so the result is
    // m00a and not m010.
    EXPECT_EQ(fx.run("let,c=getfreelabel(DES,M00)\n"), "");
    EXPECT_EQ(fx.var("c"), "m00a");
}

TEST(FreeLabels, AreEmptyForAWrongPrefixOrModel) {
    EngineCompilerFixture fx;
    fx.seed("DES", {{"M000", kLine}});
    // A prefix needs at least one character and must leave room for one digit, so M000 and ABCD
    // are refused. The values are empty and the run goes on.
    EXPECT_EQ(fx.run("let,four=getfreelabel(DES,M000),none=getfreelabel(DES,),"
                     "model=getfreelabel(NONE,M),next4=getnextlabel(DES,ABCD),"
                     "nextmodel=getnextlabel(NONE,M)\n"),
              "");
    for (const char* name : {"four", "none", "model", "next4", "nextmodel"}) {
        EXPECT_EQ(fx.var(name), "") << name;
    }
}

// Gaps are not filled: with M000 and M004 in use the result is M005, where getfreelabel would stop
// at the first gap. A prefix without labels starts at its zeros, Q100.
TEST(NextLabels, FollowTheHighestInUse) {
    EngineCompilerFixture fx;
    fx.seed("DES", {{"M000", kLine}, {"M004", kLine}});
    EXPECT_EQ(fx.run("let,m=getnextlabel(DES,M),q=getnextlabel(DES,Q1)\n"), "");
    EXPECT_EQ(fx.var("m"), "M005");
    EXPECT_EQ(fx.var("q"), "Q100");
}

TEST(GetParam, GivesTheProjectFolderAndEngineParameters) {
    // The parameters lie in different sections and the call names none, so the lookup covers both.
    // It ignores case and the blanks around the name.
    EngineCompilerFixture fx("[Parameters2]\r\nDrawingScale=500\r\n[Parameters5]\r\nsheet=A1\r\n");
    EXPECT_EQ(fx.run("let,dir=getparam( ProjectDir ),scale=getparam(drawingscale),"
                     "sheet=getparam(SHEET),none=getparam(nothing)\n"),
              "");
    EXPECT_EQ(fx.var("dir"), fx.session.projectDir);
    EXPECT_EQ(fx.var("scale"), "500");
    EXPECT_EQ(fx.var("sheet"), "A1");
    EXPECT_EQ(fx.var("none"), "");
}

TEST(GetParam, ReadsTheModelFileAndItsDrawingParameterFileName) {
    EngineCompilerFixture fx;
    fx.session.mossengCommandLine = "road.MMD";
    // The blanks around the value are part of the case: they must be gone from the result.
    WriteFile(fx.project("road.MMD"), "[Files]\r\nCurrentDPF=  plans\\sheet1.dpf  \r\nOther=1\r\n");
    EXPECT_EQ(fx.run("let,mmd=getparam(mmdname),dpf=getparam(currentdpf)\n"), "");
    EXPECT_EQ(fx.var("mmd"), "road");
    EXPECT_EQ(fx.var("dpf"), "plans\\sheet1.dpf");
}

TEST(GetParam, IsEmptyWithoutTheEngineOrTheKey) {
    EngineCompilerFixture fx;
    EXPECT_EQ(fx.run("let,mmd=getparam(mmdname),dpf=getparam(currentdpf)\n"), "");
    EXPECT_EQ(fx.var("mmd"), "");
    EXPECT_EQ(fx.var("dpf"), "");
    // The file exists now, but its name has no .MMD ending and it holds no CurrentDPF, so both
    // values stay empty for new reasons.
    fx.session.mossengCommandLine = "road";
    WriteFile(fx.project("road"), "[Files]\r\nOther=1\r\n");
    EXPECT_EQ(fx.run("let,mmd=getparam(mmdname),dpf=getparam(currentdpf)\n"), "");
    EXPECT_EQ(fx.var("mmd"), "");
    EXPECT_EQ(fx.var("dpf"), "");
}

TEST(Sheets, ReadsByte121OfTheDrawingParameterFile) {
    EngineCompilerFixture fx;
    std::string dpf(200, '\0');
    // Index 120 is the 121st byte. Its raw value 7 is the count, not the character "7".
    dpf[120] = 7;
    WriteFile(fx.project("plan.dpf"), dpf);
    // One byte too short to hold the count, which gives 0 just as a missing file does.
    WriteFile(fx.project("short.dpf"), std::string(120, 'x'));
    EXPECT_EQ(fx.run("let,n=sheets(plan),missing=sheets(nothing),short=sheets(short),"
                     "empty=sheets()\n"),
              "");
    EXPECT_EQ(fx.var("n"), "7");
    EXPECT_EQ(fx.var("missing"), "0");
    EXPECT_EQ(fx.var("short"), "0");
    EXPECT_EQ(fx.var("empty"), "0");
}

}  // namespace
}  // namespace lark
