// The origins of the compiled lines, as the table of --origins gives them: the file and
// line that wrote each one, the insert above it and the repetition or data line.

#include "compiler/line_origins.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "compiler/run_target.h"
#include "support/test_support.h"

namespace lark {
namespace {

using test::CompilerFixture;
using test::ReadFile;
using test::WriteFile;

TEST(LineOriginsTable, NamesEveryCompiledLineOfEveryPiece) {
    CompilerFixture fx;
    WriteFile(fx.project("main.lkf"),
              "moss\ninsert,m\nrepeat=2\nprint,list.txt\ntext\nendprint\n"
              "insert,d\nrepeat=single\nx\n## skipped\ny\nend\n");
    WriteFile(fx.project("m.lkm"), "repeat\nmoss,|count|\nmoss\nendrepeat\n");
    WriteFile(fx.project("d.lkm"), "repeat\n|f1|\nendrepeat\n");
    const std::string table = fx.project("origins.tsv");
    ASSERT_TRUE(fx.compiler->origins().writeTableTo(table));
    RunEntries(*fx.compiler, {fx.project("main.lkf")});
    ASSERT_FALSE(fx.compiler->stopped()) << fx.compiler->status().runMessage;
    ASSERT_TRUE(fx.compiler->origins().finishTable());
    const std::string main = fx.project("main.lkf");
    const std::string m = fx.project("m.lkm");
    const std::string d = fx.project("d.lkm");
    EXPECT_EQ(ReadFile(table),
              "piece\tline\tfile\tsource line\tinserted from\trepetition\r\n"
              "1\t2\t" +
                  main + "\t1\t\t\r\n" + "1\t3\t" + m + "\t2\tmain.lkf:2\t1\r\n" + "1\t4\t" + m +
                  "\t3\tmain.lkf:2\t1\r\n" + "1\t5\t" + m + "\t2\tmain.lkf:2\t2\r\n" + "1\t6\t" +
                  m + "\t3\tmain.lkf:2\t2\r\n" + "1\t7\t" + main + "\t4\t\t\r\n" + "2\t2\t" + d +
                  "\t2\tmain.lkf:7\t1:9\r\n" + "2\t3\t" + d + "\t2\tmain.lkf:7\t2:11\r\n");
}

// An entry given relative to the current folder, as on the command line: the table names
// the file by its full path all the same, so that an editor or a script can open it.
TEST(LineOriginsTable, NamesARelativeEntryByItsFullPath) {
    CompilerFixture fx;
    WriteFile(fx.project("here.lkf"), "moss\n");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(fx.project("here.lkf")).parent_path());
    const std::string full = (std::filesystem::current_path() / "here.lkf").string();
    const std::string table = fx.project("origins.tsv");
    ASSERT_TRUE(fx.compiler->origins().writeTableTo(table));
    RunEntries(*fx.compiler, {"here.lkf"});
    std::filesystem::current_path(before);
    ASSERT_FALSE(fx.compiler->stopped()) << fx.compiler->status().runMessage;
    ASSERT_TRUE(fx.compiler->origins().finishTable());
    EXPECT_EQ(ReadFile(table),
              "piece\tline\tfile\tsource line\tinserted from\trepetition\r\n"
              "1\t2\t" +
                  full + "\t1\t\t\r\n");
}

// Under --compile-only the piece begun before a print block holds only a note, which the
// block's end begins afresh: the table has no row for that lost line, one row a line.
TEST(LineOriginsTable, APreviewRowsEachShownLineOnce) {
    CompilerFixture fx;
    WriteFile(fx.project("pb.lkf"), "moss\nprint,p.txt\nx\nendprint\ndisp\n");
    PreviewRun preview([](const std::vector<std::string>&) {});
    fx.compiler->setTarget(preview);
    const std::string table = fx.project("origins.tsv");
    ASSERT_TRUE(fx.compiler->origins().writeTableTo(table));
    RunEntries(*fx.compiler, {fx.project("pb.lkf")});
    ASSERT_FALSE(fx.compiler->stopped()) << fx.compiler->status().runMessage;
    ASSERT_TRUE(fx.compiler->origins().finishTable());
    const std::string pb = fx.project("pb.lkf");
    EXPECT_EQ(ReadFile(table),
              "piece\tline\tfile\tsource line\tinserted from\trepetition\r\n"
              "1\t2\t" +
                  pb + "\t1\t\t\r\n1\t3\t" + pb + "\t2\t\t\r\n2\t2\t" + pb + "\t5\t\t\r\n");
}

}  // namespace
}  // namespace lark
