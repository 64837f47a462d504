/*
 * Checks the way between a command line and a list of arguments, and the start of a program from
 * such a list. SplitCommandLine is tested against fixed results, and JoinCommandLine mostly by
 * splitting its output again. The system launcher starts real, harmless programs and is expected
 * to return 0 or an error code.
 */
#include "foundation/program_launcher.h"

#include <cerrno>

#include <gtest/gtest.h>

#include "foundation/system_platform.h"

namespace lark {
namespace {

using Arguments = std::vector<std::string>;

TEST(SplitCommandLine, FollowsTheWindowsQuotingRules) {
    struct Case {
        const char* line;
        Arguments arguments;
    };
    // Backslashes matter only before a quote, where each pair gives one. In a\\"b c" the pair
    // leaves one backslash and the quote opens a group; in a\\\"b the third backslash makes the
    // quote a plain character. A doubled quote inside a group gives one quote.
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

// Whatever the arguments hold, the program started with the joined line sees them again.
TEST(JoinCommandLine, IsSplitBackIntoTheSameArguments) {
    // The hard cases are arguments that need quotes and end in a backslash, such as "ends in\":
    // before the closing quote that backslash has to be doubled, or it would escape the quote.
    const Arguments cases[] = {
        {"p"},
        {R"(C:\Program Files\x.exe)", "-a", "b c", ""},
        {"p", R"(a\b)", R"(ends in\)", R"(ends in blank\ )", R"(say "hi")"},
        {"p", R"(\"quoted\")", R"(\\")", "\t", "plain"},
        {R"(C:\dir\p.exe)", R"(C:\dir\)", R"(\\server\share)"},
    };
    for (const Arguments& arguments : cases) {
        EXPECT_EQ(SplitCommandLine(JoinCommandLine(arguments)), arguments)
            << JoinCommandLine(arguments);
    }
    EXPECT_EQ(JoinCommandLine({"p", "a b", "c"}), R"(p "a b" c)");
}

TEST(SystemLauncher, StartsAProgramOrSaysWhyNot) {
    const auto launcher = MakeSystemLauncher();
#ifdef _WIN32
    EXPECT_EQ(launcher->Start({"cmd.exe", "/c", "exit 0"}), 0);
    EXPECT_NE(launcher->Start({R"(C:\nonexistent\larkspire-program.exe)"}), 0);
#else
    EXPECT_EQ(launcher->Start({"true", "ignored argument"}), 0);
    // A program that cannot be found is reported by Start itself, as an errno value.
    EXPECT_EQ(launcher->Start({"/nonexistent/larkspire-program"}), ENOENT);
    EXPECT_EQ(launcher->Start({}), EINVAL);
#endif
}

}  // namespace
}  // namespace lark
