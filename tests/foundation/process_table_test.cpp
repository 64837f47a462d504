/*
 * Checks the search for running processes by executable name. ProcessCommandLine is tested on a
 * fake table with fixed entries, ProcProcessTable on the real /proc, where the test looks for its
 * own process and compares the command line with what it reads from /proc/self.
 */
#include "foundation/proc_process_table.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

TEST(ProcessCommandLine, TakesTheFirstProcessOfThatName) {
    test::FakeProcessTable table;
    table.processes = {{"acad.exe", "first"}, {"mosseng.exe", "engine -p"}, {"acad.exe", "2nd"}};
    EXPECT_EQ(ProcessCommandLine(table, "ACAD.EXE"), "first");
    EXPECT_EQ(ProcessCommandLine(table, "miarun.exe"), "");
}

// The command line of this process as the table shows it: the arguments joined by blanks.
std::string OwnCommandLine() {
    std::string arguments = test::ReadFile("/proc/self/cmdline");
    // The kernel ends each argument with a NUL. The final ones must go before the replacement, or
    // the result would end in a blank.
    while (!arguments.empty() && arguments.back() == '\0') {
        arguments.pop_back();
    }
    std::replace(arguments.begin(), arguments.end(), '\0', ' ');
    return arguments;
}

TEST(ProcProcessTable, FindsThisProcessByItsNameInAnyCase) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    std::string upperSelf = self;
    std::transform(upperSelf.begin(), upperSelf.end(), upperSelf.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A name without lower-case letters would make the search below prove nothing about case.
    ASSERT_NE(upperSelf, self);

    ProcProcessTable table;
    bool foundSelf = false;
    for (const ProcessInfo& process : table.processesNamed(upperSelf)) {
        EXPECT_EQ(process.executableName, self);
        // Several processes may run under this name, so one match among them is enough.
        foundSelf = foundSelf || process.commandLine == OwnCommandLine();
    }
    EXPECT_TRUE(foundSelf);
}

TEST(ProcProcessTable, UnknownNameFindsNothing) {
    ProcProcessTable table;
    EXPECT_TRUE(table.processesNamed("no-such-program-runs.exe").empty());
}

}  // namespace
}  // namespace lark
