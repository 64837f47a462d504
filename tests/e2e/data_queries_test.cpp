// The MX data queries and input() through the built program: strings stored by the
// source's own GENIO block, looped over with each, reported into a print file.

#include <filesystem>

#include "e2e/program_run.h"

namespace lark {
namespace {

using test::ReadFile;
using test::RunOptions;
using test::RunResult;
using test::WriteFile;

using DataQueriesTest = test::ProgramRunTest;

// Makes one point line of four right-aligned columns, 12 characters each. A value may have at most
// 12 characters: a longer one would wrap the unsigned subtraction to a huge padding length.
std::string Point(const char* x, const char* y, const char* z, const char* chainage) {
    auto column = [](const char* value) {
        const std::string text(value);
        return std::string(12 - text.size(), ' ') + text;
    };
    return column(x) + column(y) + column(z) + column(chainage) + "\r\n";
}

// Two zero columns of the same width close the list of points of each string below.
const std::string kEnd = "       0.000       0.000\r\n";

TEST_F(DataQueriesTest, EachLoopsOverTheStringsOfAModelIntoAPrintFile) {
    // Compiled once for each string, with each standing for the current string's name.
    WriteFile(project.file("inputs/report.lkm"),
              "repeat\r\n"
              "|each| |getchain(DES,each,-1)| |getlength(DES,each,plan)| "
              "|getminmax(DES,each)|\r\n"
              "endrepeat\r\n");
    // The filter M picks M001 and M002 and passes over N001. M001 has three steps of 30 by 40,
    // each 50 long, which makes 150. Its lowest level is at point 3 and its highest at point 4, so
    // the -999.000 at point 2 is not counted as a level.
    WriteFile(project.file("main.lkf"),
              "geni,DES\r\n"
              "080,M001\r\n" +
                  Point("1000.000", "2000.000", "5.000", "0.000") +
                  Point("1030.000", "2040.000", "-999.000", "50.000") +
                  Point("1060.000", "2080.000", "3.000", "100.000") +
                  Point("1090.000", "2120.000", "7.000", "150.000") + kEnd + "080,N001\r\n" +
                  Point("1000.000", "2000.000", "1.000", "0.000") +
                  Point("1010.000", "2000.000", "1.000", "10.000") + kEnd + "080,M002\r\n" +
                  Point("2000.000", "1000.000", "10.000", "0.000") +
                  Point("2000.000", "1100.000", "12.000", "100.000") + kEnd +
                  "999\r\n"
                  "print,report.txt\r\n"
                  "strings |each(DES,M)|\r\n"
                  "insert,report\r\n"
                  "repeat=|each(DES,M)|\r\n"
                  "endprint\r\n");
    const RunResult result = run({project.file("main.lkf")});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Outside a repeat, each() gives a text that ends in the number of matching strings, here 2.
    EXPECT_EQ(ReadFile(project.file("report.txt")),
              "strings each0000002\r\n"
              "M001 150 150 Pmin:     3,Pmax:     4\r\n"
              "M002 100 100 Pmin:     1,Pmax:     2\r\n");
    EXPECT_FALSE(std::filesystem::exists(project.file("tmpminmax.txt")));
}

TEST_F(DataQueriesTest, AQueryOfAMissingStringStopsTheRun) {
    // The model is created first, so the query fails on the string and not on the model.
    WriteFile(project.file("main.lkf"), "crea,DES\r\nlet,c=getchain(DES,XX01,1)\r\n");
    const RunResult result = run({project.file("main.lkf")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("The model has no string XX01: getchain(DES,XX01,1)"),
              std::string::npos)
        << result.err;
}

TEST_F(DataQueriesTest, InputReadsLinesOfStandardInputUntilItsEnd) {
    WriteFile(project.file("main.lkf"),
              "print,answers.txt\r\n"
              "width |input(Width?)|\r\n"
              "name |input(Name?)|\r\n"
              "more [|input(More?)|]\r\n"
              "endprint\r\n");
    RunOptions options;
    // The two answers end in different line breaks, and neither may leak into the value. The third
    // question meets the end of the input and gets an empty answer, which the brackets make
    // visible.
    options.input = "7.5\r\nMain road\n";
    const RunResult result = run({project.file("main.lkf")}, options);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ReadFile(project.file("answers.txt")), "width 7.5\r\nname Main road\r\nmore []\r\n");
    EXPECT_NE(result.err.find("Width?"), std::string::npos) << result.err;
    // Prompts go to standard error, which keeps them out of redirected output.
    EXPECT_EQ(result.out.find("Width?"), std::string::npos);
}

}  // namespace
}  // namespace lark
