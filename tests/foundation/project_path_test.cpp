// What a name of a file in the project folder may be, as a table.

#include "foundation/project_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/test_support.h"

namespace lark {
namespace {

using namespace std::string_literals;

TEST(ProjectPath, TheNamesItTakesAndTheNamesItRefuses) {
    const struct {
        std::string name;
        std::optional<NameFault> fault;
    } cases[] = {
        {"list.txt", std::nullopt},
        {"out/sub.txt", std::nullopt},
        {"out\\sub.txt", std::nullopt},
        {"./a.txt", std::nullopt},
        {"sub/../a.txt", std::nullopt},
        {"a*?.txt", std::nullopt},
        {"", NameFault::Outside},
        {".", NameFault::Outside},
        {"sub/..", NameFault::Outside},
        {"../a.txt", NameFault::Outside},
        {"sub/../../a.txt", NameFault::Outside},
        {"..\\a.txt", NameFault::Outside},
        {"/tmp/a.txt", NameFault::Outside},
        {"\\a.txt", NameFault::Outside},
        {"C:a.txt", NameFault::Outside},
        {"C:\\a.txt", NameFault::Outside},
        {"a.txt:stream", NameFault::Outside},
        {"a.txt\0"s, NameFault::ControlByte},
        {"a\0/../../x"s, NameFault::ControlByte},
        {"a\r.txt", NameFault::ControlByte},
        {"a\x7f.txt", NameFault::ControlByte},
        {"\xE1rok.txt", std::nullopt},  // a letter of the code page is no control byte
    };
    for (const auto& c : cases) {
        const Result<ProjectPath, NameFault> path = ProjectPath::Of(c.name);
        if (c.fault) {
            ASSERT_FALSE(path) << c.name;
            EXPECT_EQ(path.error(), *c.fault) << c.name;
        } else {
            EXPECT_TRUE(path) << c.name;
        }
    }
}

TEST(ProjectPath, TheFileIsOutsideWhenALinkLeadsThere) {
    test::TempDir project;
    test::TempDir outside;
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(project.path() / "real");
    fs::create_symlink(outside.path(), project.path() / "out", error);
    fs::create_symlink("real", project.path() / "in", error);
    fs::create_symlink("../" + project.path().filename().string() + "/real",
                       project.path() / "around", error);
    if (error) {
        GTEST_SKIP() << "this system makes no symbolic links";
    }
    const std::string dir = project.str() + "/";
    const auto in = [&dir](const std::string& name) { return ProjectPath::Of(name)->in(dir); };
    EXPECT_FALSE(in("out/x.txt"));
    EXPECT_FALSE(in("out"));
    EXPECT_TRUE(in("in/x.txt"));
    EXPECT_TRUE(in("around/x.txt"));
    EXPECT_EQ(*in("in/x.txt"), fs::path(dir + "in/x.txt"));
}

}  // namespace
}  // namespace lark
