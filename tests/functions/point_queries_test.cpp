// getdata, getchain and getpoint against strings stored in the embedded engine.

#include <gtest/gtest.h>

#include "compiler/variable_stage.h"
#include "support/engine_compiler.h"

namespace lark {
namespace {

using test::EngineCompilerFixture;
using test::ReadFile;

class PointQueries : public ::testing::Test {
  protected:
    // The numbers of a point are x, y, level and chainage, followed by the break flag and the
    // text. Steps of 30 and 40 give the chainages 0, 50 and 100.
    PointQueries() {
        fx.seed("DES", {{"MC10",
                         {{1000, 2000, 10, 0, false, "A"},
                          {1030, 2040, 12, 50, false, "B"},
                          {1060, 2080, 11, 100, false, "C"}}}});
    }
    EngineCompilerFixture fx;
};

// Positive indexes count from the start and negative ones from the end. 0 means the last point
// too, so it is not an error here.
TEST_F(PointQueries, GetChainFollowsThePointIndexRule) {
    EXPECT_EQ(fx.run("let,first=getchain(DES,MC10,1),second=getchain(des,mc10,2),"
                     "last=getchain(DES,MC10,-1),zero=getchain(DES,MC10,0),"
                     "before=getchain(DES,MC10,-2)\n"),
              "");
    EXPECT_EQ(fx.var("first"), "0");
    EXPECT_EQ(fx.var("second"), "50");
    EXPECT_EQ(fx.var("last"), "100");
    EXPECT_EQ(fx.var("zero"), "100");
    EXPECT_EQ(fx.var("before"), "50");
}

TEST_F(PointQueries, GetChainStopsTheRunForWhatIsNotThere) {
    struct Case {
        std::string call;
        std::string message;
    };
    for (const Case& c : {
             Case{"getchain(NONE,MC10,1)", "The model NONE does not exist: getchain(NONE,MC10,1)"},
             Case{"getchain(DES,XX99,1)", "The model has no string XX99: getchain(DES,XX99,1)"},
             Case{"getchain(DES,MC10,4)", "The string has no point 4: getchain(DES,MC10,4)"},
             Case{"getchain(DES,MC10,-4)", "The string has no point -4: getchain(DES,MC10,-4)"},
             Case{"getchain(DES,MC10,x)",
                  "A function cannot work with these arguments: getchain(DES,MC10,x)"},
         }) {
        EngineCompilerFixture fresh;
        fresh.seed("DES", {{"MC10", {{1000, 2000, 10, 0}, {1030, 2040, 12, 50}}}});
        VariableStage::of(*fresh.compiler).varTable.assign("g_c", "earlier");
        const std::string message = fresh.run("let,g_c=" + c.call + "\n");
        EXPECT_EQ(message.substr(0, message.find('\n')), c.message) << c.call;
        EXPECT_EQ(fresh.var("g_c"), "earlier") << c.call;
    }
}

// Without an index, or with index 0, the result is the number of points, unlike getchain, where 0
// is the last point. Field 1 is x and field 3 the level. An unknown kind gives an empty text and
// does not stop the run.
TEST_F(PointQueries, GetPointGivesFieldsOrTheNumberOfPoints) {
    EXPECT_EQ(fx.run("let,n=getpoint(DES,MC10),n0=getpoint(DES,MC10,0,num,1),"
                     "z=getpoint(DES,MC10,2,num,3),x=getpoint(DES,MC10,-1,NUMBER,1),"
                     "t=getpoint(DES,MC10,2,txt,1),other=getpoint(DES,MC10,2,kind,1)\n"),
              "");
    EXPECT_EQ(fx.var("n"), "3");
    EXPECT_EQ(fx.var("n0"), "3");
    EXPECT_EQ(fx.var("z"), "12");
    EXPECT_EQ(fx.var("x"), "1060");
    EXPECT_EQ(fx.var("t"), "B");
    EXPECT_EQ(fx.var("other"), "");
}

// Where getchain stops, getpoint gives 0 and goes on. That 0 could also be a real coordinate, so
// the note in the output is what tells them apart.
TEST_F(PointQueries, GetPointGivesZeroAndANoteForAPointNotFound) {
    fx.session.saveOneOn = true;  // every piece's note reaches the combined file
    EXPECT_EQ(fx.run("let,p=getpoint(DES,MC10,7,num,1),s=getpoint(DES,ZZ01,1,num,1),"
                     "n=getpoint(NONE,MC10)\n"),
              "");
    EXPECT_EQ(fx.var("p"), "0");
    EXPECT_EQ(fx.var("s"), "0");
    EXPECT_EQ(fx.var("n"), "0");
    const std::string output = ReadFile(fx.project("complete.inp"));
    EXPECT_NE(output.find("   Point not found: getpoint gave 0 for (DES,MC10)"), std::string::npos)
        << output;
    EXPECT_NE(output.find("   Point not found: getpoint gave 0 for (DES,ZZ01)"), std::string::npos);
    EXPECT_NE(output.find("   Point not found: getpoint gave 0 for (NONE,MC10)"),
              std::string::npos);
}

// getdata names no model or string: it depends on the last query, which may stand on an earlier
// line. Its arguments are record, kind and field, so (3,num,4) is the chainage of the third point,
// 100.
TEST_F(PointQueries, GetDataReadsRecordsOfTheStringAskedAboutLast) {
    EXPECT_EQ(fx.run("let,ask=getchain(DES,MC10,1)\n"
                     "let,ch=getdata(3,num,4),y=getdata(2,number,2),t=getdata(1,TXT,1)\n"),
              "");
    EXPECT_EQ(fx.var("ch"), "100");
    EXPECT_EQ(fx.var("y"), "2040");
    EXPECT_EQ(fx.var("t"), "A");
}

TEST_F(PointQueries, GetDataStopsTheRunForARecordOrFieldNotThere) {
    struct Case {
        std::string lines;
        std::string message;
    };
    // The second case matters most: a getpoint that found nothing gives 0 without stopping, but it
    // must not count as a string asked about. Fields 17 and 0 lie just outside what is accepted
    // and are reported as bad arguments, not as a missing record.
    for (const Case& c : {
             Case{"let,c=getdata(1,num,4)\n",
                  "getdata reads the string that getpoint or getchain asked about last, but no "
                  "string was found before: getdata(1,num,4)"},
             Case{"let,a=getpoint(DES,NO01,1,num,1)\nlet,c=getdata(1,num,4)\n",
                  "getdata reads the string that getpoint or getchain asked about last, but no "
                  "string was found before: getdata(1,num,4)"},
             Case{"let,a=getchain(DES,MC10,1)\nlet,c=getdata(4,num,4)\n",
                  "The string asked about last has no record 4: getdata(4,num,4)"},
             Case{"let,a=getchain(DES,MC10,1)\nlet,c=getdata(1,num,17)\n",
                  "A function cannot work with these arguments: getdata(1,num,17)"},
             Case{"let,a=getchain(DES,MC10,1)\nlet,c=getdata(1,num,0)\n",
                  "A function cannot work with these arguments: getdata(1,num,0)"},
         }) {
        EngineCompilerFixture fresh;
        fresh.seed("DES",
                   {{"MC10", {{1000, 2000, 10, 0}, {1030, 2040, 12, 50}, {1060, 2080, 11, 100}}}});
        const std::string message = fresh.run(c.lines);
        EXPECT_EQ(message.substr(0, message.find('\n')), c.message) << c.lines;
        // A variable that was never assigned reads as its own name, so "c" means that the let did
        // not take effect.
        EXPECT_EQ(fresh.var("c"), "c") << c.lines;
    }
}

TEST_F(PointQueries, AQuerySeesTheLinesAboveItRunFirst) {
    // NEW1 exists only in the lines above the query, so the engine must have run them before
    // getchain looks. The 70 comes from the fourth column of its one point.
    EXPECT_EQ(fx.run("geni,DES\n080,NEW1\n" +
                     std::string("    1000.000    2000.000       5.000      70.000\n") +
                     "       0.000       0.000\n999\nlet,c=getchain(DES,NEW1,1)\n"),
              "");
    EXPECT_EQ(fx.var("c"), "70");
}

}  // namespace
}  // namespace lark
