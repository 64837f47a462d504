#include "foundation/program_launcher.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace lark {
namespace {

using Arguments = std::vector<std::string>;

TEST(SplitCommandLine, FollowsTheWindowsQuotingRules) {
    struct Case {
        const char* line;
        Arguments arguments;
    };
    const Case cases[] = {
        {R"("C:\Program Files\x.exe" -a "b c" d)", {R"(C:\Program Files\x.exe)", "-a", "b c", "d"}},
        {R"(C:\dir\p.exe a\b)", {R"(C:\dir\p.exe)", R"(a\b)"}},
        {R"(p a\\"b c")", {"p", R"(a\b c)"}},
        {R"(p a\"b)", {"p", R"(a"b)"}},
        {R"(p a\\\"b)", {"p", R"(a\"b)"}},
        {R"(p "a""b" c)", {"p", R"(a"b)", "c"}},
        {R"(p "" x)", {"p", "", "x"}},
        {"  p \t a   b ", {"p", "a", "b"}},
        {R"("C:\dir\"p x)", {R"(C:\dir\p)", "x"}},  // the program keeps its backslashes
        {R"("unclosed program)", {"unclosed program"}},
        {R"(p "unclosed group)", {"p", "unclosed group"}},
        {"   ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << c.line;
    }
}

TEST(SpawnProgramLauncher, StartsAProgramOrSaysWhyNot) {
    SpawnProgramLauncher launcher;
    EXPECT_EQ(launcher.Start({"true", "ignored argument"}), 0);
    EXPECT_EQ(launcher.Start({"/nonexistent/larkspire-program"}), ENOENT);
    EXPECT_EQ(launcher.Start({}), EINVAL);
}

}  // namespace
}  // namespace lark
