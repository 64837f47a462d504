// Long compiles run by the built program must save exactly what their fixtures hold: the
// compiled text is the program's result, so a faster compiler may not change one byte of
// it. One fixture is a varied source (repeat, data and nested loops, arithmetic and number
// texts of every form, functions, conditions, notes, a flush and a print block); the other
// has the shapes of the speed benchmarks (inserts with continued parameter lines and a
// `default` inside a repeat, `single` and `double` data loops, conditions and text
// functions on every line) and lines where the temporaries of calls show through: a value
// holding a temporary's name, temporaries named in the line, the counter's next value.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ini_file.h"
#include "support/test_support.h"

extern char** environ;

namespace lark {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

struct Workload {
    const char* folder;              // of tests/fixtures: main.lkf, its modules, NAME.expected
    std::vector<const char*> saved;  // the files the run saves
};

const Workload kWorkloads[] = {
    {"long_compile", {"complete.inp", "compiled_main.inp", "report.txt"}},
    {"workload_shapes", {"complete.inp", "compiled_main.inp"}},
};

// Runs larkspire on the entry with the program folder `home`, without a display.
int runProgram(const TempDir& home, const std::string& entry) {
    const std::string program = std::string(LARKSPIRE_PROGRAM_DIR) + "/larkspire";
    std::vector<std::string> argv{program, entry};
    std::vector<std::string> env{"LARKSPIRE_HOME=" + home.str(), "LANG=C"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string item(*e);
        const bool dropped = item.rfind("LARKSPIRE_", 0) == 0 || item.rfind("LANG=", 0) == 0 ||
                             item.rfind("DISPLAY=", 0) == 0 ||
                             item.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
                             item.rfind("QT_QPA_PLATFORM=", 0) == 0;
        if (!dropped) {
            env.push_back(item);
        }
    }
    std::vector<char*> cargv;
    for (std::string& arg : argv) {
        cargv.push_back(arg.data());
    }
    cargv.push_back(nullptr);
    std::vector<char*> cenv;
    for (std::string& item : env) {
        cenv.push_back(item.data());
    }
    cenv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int exitCode = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, cargv.data(), cenv.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return exitCode;
}

// The saved text with the temporary project folder written as PROJECT.
std::string withoutFolder(std::string text, const std::string& folder) {
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
        text.replace(at, folder.size(), "PROJECT");
    }
    return text;
}

class LongCompile : public ::testing::TestWithParam<Workload> {};

TEST_P(LongCompile, SavesTheFixtureByteForByte) {
    const fs::path workload = fs::path(LARKSPIRE_FIXTURE_DIR) / GetParam().folder;
    TempDir home;
    TempDir project;
    for (const char* name : {"Larkspire.ini", "English.lng", "registry.ini"}) {
        fs::copy_file(std::string(LARKSPIRE_DATA_DIR) + "/" + name, home.file(name));
    }
    WriteFile(home.file("mx.ini"), "[Project]\r\nfolder=" + project.str() + "\r\n");
    WriteIniString("Position", "SaveSingleFile", "1", home.file("Larkspire.ini"));
    WriteIniString("Position", "SaveSeparateFiles", "1", home.file("Larkspire.ini"));
    for (const auto& item : fs::directory_iterator(workload)) {
        const std::string extension = item.path().extension().string();
        if (extension == ".lkf" || extension == ".lkm") {
            fs::copy_file(item.path(), project.path() / item.path().filename());
        }
    }

    ASSERT_EQ(runProgram(home, project.file("main.lkf")), 0);
    for (const char* saved : GetParam().saved) {
        const std::string expected = ReadFile(workload / (std::string(saved) + ".expected"));
        ASSERT_FALSE(expected.empty()) << saved;
        // No EXPECT_EQ of two 70 kB texts: the first differing line says enough.
        const std::string actual = withoutFolder(ReadFile(project.file(saved)), project.str());
        if (actual != expected) {
            size_t at = 0;
            while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) {
                ++at;
            }
            const size_t lineStart =
                expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
            ADD_FAILURE() << saved << " differs from byte " << at << ": expected \""
                          << expected.substr(lineStart, 80) << "\", got \""
                          << actual.substr(lineStart, 80) << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LongCompile, ::testing::ValuesIn(kWorkloads),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace lark
