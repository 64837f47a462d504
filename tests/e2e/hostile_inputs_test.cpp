// Sources, answers and program files as a hostile or unlucky user makes them: each run
// ends with its message and exit code, in bounded memory, and never aborts. The suite
// runs under the sanitizers in CI too.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "e2e/program_run.h"
#include "foundation/language.h"

namespace lark {
namespace {

using test::RunOptions;
using test::RunResult;
using test::WriteFile;

class HostileInputs;

struct HostileCase {
    const char* name;
    // Writes the source main.lkf (and whatever else the case needs) and sets the options.
    std::function<void(HostileInputs&, RunOptions&)> prepare;
    int exitCode;
    // A text the first lines of standard error must hold.
    std::function<std::string(const HostileInputs&)> said;
};

void PrintTo(const HostileCase& k, std::ostream* os) {
    *os << k.name;
}

class HostileInputs : public test::ProgramRunTest,
                      public ::testing::WithParamInterface<HostileCase> {
  public:
    void source(const std::string& text) { WriteFile(project.file("main.lkf"), text); }
    std::string builtin(const char* key, const std::string& first = {},
                        const std::string& second = {}) const {
        return LanguageTexts().text(key, first, second);
    }
    std::string english(const char* key, const std::string& first = {},
                        const std::string& second = {}) const {
        return FillPlaceholders(text(key), first, second);
    }
    std::string mxIni() const { return home.file("mx.ini"); }
    void projectFolder(const std::string& folder) {
        WriteFile(mxIni(), "[Project]\r\nfolder=" + folder + "\r\n");
    }
    std::string home_(const std::string& name) const { return home.file(name); }
    std::string project_(const std::string& name) const { return project.file(name); }
};

TEST_P(HostileInputs, EndWithTheirMessageInBoundedMemory) {
    RunOptions options;
    options.addressSpaceLimit = long{3} << 30;
    GetParam().prepare(*this, options);
    const RunResult result = run({project.file("main.lkf")}, options);
    const std::string shown = result.err.substr(0, 4000);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << shown;
    const std::string said = GetParam().said(*this);
    ASSERT_FALSE(said.empty());
    EXPECT_NE(result.err.find(said), std::string::npos) << said << "\n---\n" << shown;
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << shown;
    EXPECT_LT(result.peakKilobytes, 512L * 1024) << "KB at the peak";
}

std::string Nested(const std::string& open, size_t depth) {
    std::string text;
    text.reserve(depth * (open.size() + 1) + 1);
    for (size_t i = 0; i < depth; ++i) {
        text += open;
    }
    text += '1';
    text.append(depth, ')');
    return text;
}

// A folder whose name leads to itself through two links.
std::string LinkLoop(const std::string& at) {
    const std::filesystem::path a(at);
    const std::filesystem::path b = a.string() + "-back";
    std::filesystem::create_symlink(b.filename(), a);
    std::filesystem::create_symlink(a.filename(), b);
    return a.string();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileInputs,
    ::testing::Values(
        HostileCase{"a million brackets",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("disp,|" + Nested("(", 1000000) + "|\r\n");
                    },
                    1,
                    [](const HostileInputs& t) { return t.english("Compiler.tooNested", "2000"); }},
        HostileCase{"a million nested calls",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("disp,|" + Nested("abs(", 1000000) + "|\r\n");
                    },
                    1,
                    [](const HostileInputs& t) { return t.english("Compiler.tooNested", "2000"); }},
        HostileCase{
            "an answer to input() past the limit",
            [](HostileInputs& t, RunOptions& options) {
                t.source("moss\r\ndisp,|input(Width?)|\r\n");
                options.input = std::string((size_t{16} << 20) + 1, '\0');
            },
            1, [](const HostileInputs& t) { return t.english("Functions.inputTooLong", "16 MB"); }},
        HostileCase{"an answer to input() that cannot be read",
                    [](HostileInputs& t, RunOptions& options) {
                        t.source("moss\r\ndisp,|input(Width?)|\r\n");
                        options.inputPath = t.project_("");
                    },
                    1,
                    [](const HostileInputs& t) {
                        return t.english("Functions.inputFailed", std::strerror(EISDIR));
                    }},
        HostileCase{"a project folder that is a loop of links",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("moss\r\n");
                        t.projectFolder(LinkLoop(t.home_("loop")));
                    },
                    2,
                    [](const HostileInputs&) { return std::string("a loop of symbolic links"); }},
        HostileCase{"an inputs folder that is a loop of links",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("moss\r\n");
                        LinkLoop(t.project_("inputs"));
                    },
                    2,
                    [](const HostileInputs&) { return std::string("a loop of symbolic links"); }},
        HostileCase{"a refused line that would clear the terminal",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("moss\r\ndele,\x1b[2Jno such model\r\n");
                    },
                    1,
                    [](const HostileInputs&) { return std::string("dele,\\x1b[2Jno such model"); }},
        HostileCase{"an empty language file",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("insert,missing.\r\n");
                        WriteFile(t.home_("English.lng"), "");
                    },
                    1,
                    [](const HostileInputs& t) {
                        return test::Said(
                                   t.builtin("Startup.languageNoTexts", t.home_("English.lng"))) +
                               "\n" + test::Said(t.builtin("Messages.s9", "missing.lkm"));
                    }},
        HostileCase{"a binary language file",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("insert,missing.\r\n");
                        WriteFile(t.home_("English.lng"), std::string("\x7f"
                                                                      "ELF\0\x01\x02=\xff",
                                                                      9));
                    },
                    1,
                    [](const HostileInputs& t) {
                        return test::Said(
                                   t.builtin("Startup.languageNoTexts", t.home_("English.lng"))) +
                               "\n" + test::Said(t.builtin("Messages.s9", "missing.lkm"));
                    }},
        HostileCase{"a language file cut short",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("insert,missing.\r\n");
                        WriteFile(t.home_("English.lng"), "[Messages]\r\ns0=message\r\n");
                    },
                    1,
                    [](const HostileInputs& t) {
                        return t.builtin("Messages.s9", "missing.lkm") + "\n" +
                               t.builtin("Compiler.where", "main.lkf", "1");
                    }},
        HostileCase{"an empty settings file",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("moss\r\n");
                        WriteFile(t.home_("Larkspire.ini"), "");
                    },
                    2,
                    [](const HostileInputs& t) {
                        return t.builtin("Startup.settingsEmpty", t.home_("Larkspire.ini"));
                    }},
        HostileCase{"a binary settings file",
                    [](HostileInputs& t, RunOptions&) {
                        t.source("moss\r\n");
                        WriteFile(t.home_("Larkspire.ini"), std::string("\0\x01\x02\xff\xfe", 5));
                    },
                    2,
                    [](const HostileInputs& t) {
                        return t.builtin("Startup.settingsNoLanguage", t.home_("Larkspire.ini"));
                    }}));

using UnreadableSettings = test::ProgramRunTest;

// Root reads any file, so the unreadable settings file is a case of its own.
TEST_F(UnreadableSettings, AreNamedWithTheReason) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads a file without read permission";
    }
    WriteFile(project.file("main.lkf"), "moss\r\n");
    ::chmod(home.file("Larkspire.ini").c_str(), 0);
    const RunResult result = run({project.file("main.lkf")});
    ::chmod(home.file("Larkspire.ini").c_str(), 0644);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              test::Said(LanguageTexts().text("Startup.settingsUnreadable",
                                              home.file("Larkspire.ini"), std::strerror(EACCES))) +
                  "\n");
}

}  // namespace
}  // namespace lark
