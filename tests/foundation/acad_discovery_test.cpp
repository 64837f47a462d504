/*
 * Checks how a running AutoCAD is chosen from a process list, a registry and a product version
 * reader, the first two being fakes and the third a lookup in a map. A test fills a Machine with
 * instances, releases and perhaps a launcher, then calls choose, which hands them to
 * ChooseAutoCad. The result is judged by its class name, its not-found text and its log, whose
 * lines show which steps ran and in what order. The helpers for paths, years and the launcher's
 * release are also tested on their own.
 */
#include "foundation/acad_discovery.h"

#include <map>

#include <gtest/gtest.h>

#include "foundation/text.h"
#include "support/test_support.h"

namespace lark {
namespace {

constexpr const char* kAutoCadKey = "SOFTWARE\\Autodesk\\AutoCAD";

// Running AutoCADs of the given releases, each with its own executable.
struct Machine {
    test::FakeProcessTable processes;
    test::FakeRegistry registry;
    std::map<std::string, std::string> versions;  // executable path -> product version

    // The path is the key of the version map as well as part of the command line, so a release is
    // found only if the code under test cuts the path out exactly. Two instances of one release
    // share the map entry but are two processes.
    void runAcad(const std::string& release) {
        const std::string path = "C:\\Program Files\\AutoCAD " + release + "\\acad.exe";
        versions[path] = release;
        processes.processes.push_back({"acad.exe", "\"" + path + "\" /nologo"});
    }
    void runLauncher(const std::string& commandLine) {
        processes.processes.push_back({"miarun.exe", commandLine});
    }
    // The key is listed as given, while its versions are filed under the trimmed name. A padded
    // key such as " R17.2 " therefore leads to its versions only when it is trimmed first.
    void installRelease(const std::string& key, std::vector<std::string> versionKeys) {
        registry.subkeys[kAutoCadKey].push_back(key);
        registry.subkeys[std::string(kAutoCadKey) + "\\" + Trim(key)] = std::move(versionKeys);
    }
    AcadChoice choose(const std::string& choice, const std::string& programW6432 = "") {
        const DiscoveryInputs inputs{choice, "C:\\Program Files (x86)", programW6432};
        // An unknown path gives an empty version, which is how a test sets up an instance whose
        // release cannot be read.
        return ChooseAutoCad(inputs, processes, registry, [this](const std::string& path) {
            const auto hit = versions.find(path);
            return hit == versions.end() ? std::string() : hit->second;
        });
    }
};

struct ChoiceCase {
    const char* choice;
    std::vector<std::string> running;
    const char* launcher;   // miarun.exe command line, nullptr when it does not run
    const char* className;  // "" when nothing is chosen
    // Empty when an instance is chosen, when no acad.exe runs, or when the launcher's version is
    // under no release; otherwise the choice followed by one space.
    const char* notFoundDetail;
};

class ChooseAutoCadTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseAutoCadTest, ChoosesTheInstance) {
    const ChoiceCase& c = GetParam();
    Machine machine;
    for (const std::string& release : c.running) {
        machine.runAcad(release);
    }
    // Both releases are registered whatever runs, as MIA turns the launcher's version into a
    // release through these keys: ACAD-8001:409 is under R18.0 and gives 18.0, while ACAD-5001:409
    // is under neither and selects nothing.
    machine.installRelease("R18.0", {"ACAD-8001:409"});
    machine.installRelease("R18.1", {"ACAD-9001:409"});
    if (c.launcher) {
        machine.runLauncher(c.launcher);
    }
    const AcadChoice choice = machine.choose(c.choice);
    EXPECT_EQ(choice.found, *c.className != '\0');
    EXPECT_EQ(choice.className, c.className);
    EXPECT_EQ(choice.notFoundDetail, c.notFoundDetail);
}

const std::vector<std::string> kTwo = {"17.2", "18.1"};

// With several instances the class name carries the release, so LATEST on 17.2 and 18.1 gives
// AutoCAD.Application.18.1 whichever is listed first. A year has to match its release even when
// one instance runs: 2011 means 18.1, so a lone 18.0 is refused, though LATEST would take it.
INSTANTIATE_TEST_SUITE_P(
    Choices, ChooseAutoCadTest,
    testing::Values(
        ChoiceCase{"LATEST", kTwo, nullptr, "AutoCAD.Application.18.1", ""},
        ChoiceCase{"LATEST", {"18.1", "17.2"}, nullptr, "AutoCAD.Application.18.1", ""},
        ChoiceCase{"OLDEST", kTwo, nullptr, "AutoCAD.Application.17.2", ""},
        ChoiceCase{"2009", kTwo, nullptr, "AutoCAD.Application.17.2", ""},
        ChoiceCase{"2010", {"18.0", "18.0", "18.1"}, nullptr, "AutoCAD.Application.18.0", ""},
        // One instance is attached by the plain class name, whatever its release.
        ChoiceCase{"LATEST", {"16.2"}, nullptr, "AutoCAD.Application", ""},
        ChoiceCase{"OLDEST", {"18.2"}, nullptr, "AutoCAD.Application", ""},
        ChoiceCase{"2011", {"18.0"}, nullptr, "", "2011 "},
        ChoiceCase{"2015", kTwo, nullptr, "", "2015 "},
        ChoiceCase{"2003", kTwo, nullptr, "", "2003 "}, ChoiceCase{"LATEST", {}, nullptr, "", ""},
        ChoiceCase{"2011", {}, nullptr, "", ""},
        // MIA without a launcher, or with one that names no version, is LATEST.
        ChoiceCase{"MIA", kTwo, nullptr, "AutoCAD.Application.18.1", ""},
        ChoiceCase{"MIA", kTwo, "miarun.exe /lang=en", "AutoCAD.Application.18.1", ""},
        ChoiceCase{"MIA", {}, nullptr, "", ""},
        // The launcher's release is attached by its versioned name, even when no acad.exe
        // is listed (the launcher may be starting it).
        ChoiceCase{"MIA",
                   {"18.0"},
                   "miarun.exe /version=ACAD-8001:409 /p=x",
                   "AutoCAD.Application.18.0",
                   ""},
        ChoiceCase{"MIA", {}, "miarun.exe /version=ACAD-9001:409", "AutoCAD.Application.18.1", ""},
        ChoiceCase{"MIA", kTwo, "miarun.exe /version=ACAD-5001:409", "", ""},
        ChoiceCase{"latest", kTwo, nullptr, "AutoCAD.Application.18.1", ""},
        ChoiceCase{"NEWEST", kTwo, nullptr, "", "NEWEST "}));

TEST(ChooseAutoCad, UnreadableReleasesSelectNothing) {
    Machine machine;
    // The first path has no entry in the version map, and the second command line holds no
    // acad.exe to cut a path from. Two processes do run, so the detail names the choice instead of
    // staying empty.
    machine.processes.processes = {{"acad.exe", "\"C:\\gone\\acad.exe\""}, {"acad.exe", "acad"}};
    const AcadChoice choice = machine.choose("LATEST");
    EXPECT_FALSE(choice.found);
    EXPECT_EQ(choice.notFoundDetail, "LATEST ");
}

TEST(ChooseAutoCad, LogsEveryStepInOrder) {
    Machine machine;
    machine.runAcad("17.2");
    machine.runAcad("18.1");
    const AcadChoice choice = machine.choose("OLDEST", "C:\\Program Files");
    EXPECT_EQ(choice.release, "17.2");
    EXPECT_EQ(DiscoveryLogText(choice.log),
              "sys64=1\r\n"
              "pf32=C:\\Program Files (x86)\r\n"
              "pf64=C:\\Program Files\r\n"
              "Processes.Count=2\r\n"
              "CommandLine=\"C:\\Program Files\\AutoCAD 17.2\\acad.exe\" /nologo\r\n"
              "cl=C:\\Program Files\\AutoCAD 17.2\\acad.exe\r\n"
              "release=17.2\r\n"
              "CommandLine=\"C:\\Program Files\\AutoCAD 18.1\\acad.exe\" /nologo\r\n"
              "cl=C:\\Program Files\\AutoCAD 18.1\\acad.exe\r\n"
              "release=18.1\r\n"
              "CurrentRelease=17.2\r\n");
}

TEST(ChooseAutoCad, A32BitSystemHasOneProgramFolder) {
    Machine machine;
    const AcadChoice choice = machine.choose("LATEST");
    EXPECT_EQ(DiscoveryLogText(choice.log),
              "sys64=0\r\n"
              "pf32=C:\\Program Files (x86)\r\n"
              "pf64=C:\\Program Files (x86)\r\n"
              "Processes.Count=0\r\n");
}

TEST(ChooseAutoCad, AYearStopsLookingAtItsRelease) {
    Machine machine;
    // The matching release has to be listed first: 2009 means 17.2, and the search ends there.
    machine.runAcad("17.2");
    machine.runAcad("16.2");
    const AcadChoice choice = machine.choose("2009");
    EXPECT_EQ(choice.log.back(),
              std::make_pair(std::string("CurrentRelease"), std::string("17.2")));
    // Three lines for the system, one for Processes.Count, three for the 17.2 instance and the
    // closing CurrentRelease make 8; a look at 16.2 would add more.
    EXPECT_EQ(choice.log.size(), 3u + 1u + 3u + 1u);  // the 16.2 instance is not looked at
}

TEST(ChooseAutoCad, TheLauncherSkipsTheProcessList) {
    Machine machine;
    machine.installRelease("R18.1", {"ACAD-9001:409"});
    machine.runLauncher("miarun.exe /version=ACAD-9001:409");
    // The release comes from the launcher and the registry, so the log goes from the folders
    // straight to CurrentRelease, with no Processes.Count line.
    const AcadChoice choice = machine.choose("MIA");
    EXPECT_EQ(DiscoveryLogText(choice.log),
              "sys64=0\r\npf32=C:\\Program Files (x86)\r\n"
              "pf64=C:\\Program Files (x86)\r\nCurrentRelease=18.1\r\n");
}

TEST(MiaRelease, FindsTheReleaseHoldingTheLaunchersVersion) {
    struct Case {
        const char* launcher;  // nullptr: no launcher runs
        const char* release;
    };
    // "1" means that no version was named, an empty string that the named one is under no release.
    // The version runs to the next space, so 409X is another version, and a space straight after
    // the equals sign leaves nothing to find. The switch itself matches in either case.
    const Case cases[] = {
        {nullptr, "1"},
        {"\"C:\\MIA\\miarun.exe\" /lang=hu", "1"},
        {"\"C:\\MIA\\miarun.exe\" /version=ACAD-9001:40E", "18.1"},
        {"miarun.exe /VERSION=ACAD-7001:409 /lang=hu /p=\"x y\"", "17.2"},
        {"miarun.exe /version=ACAD-7001:409X", ""},
        {"miarun.exe /version=acad-7001:409", ""},  // versions are compared exactly
        {"miarun.exe /version= ACAD-7001:409", ""},
    };
    for (const Case& c : cases) {
        Machine machine;
        machine.installRelease(" R17.2 ", {"ACAD-7001:409"});
        machine.installRelease("R18.1", {"ACAD-9001:409", "ACAD-9001:40E"});
        if (c.launcher) {
            machine.runLauncher(c.launcher);
        }
        EXPECT_EQ(MiaRelease(machine.processes, machine.registry), c.release)
            << (c.launcher ? c.launcher : "no launcher");
    }
}

TEST(AcadExecutablePath, CutsTheCommandLineAfterAcadExe) {
    EXPECT_EQ(AcadExecutablePath("\"C:\\Program Files\\AutoCAD 2010\\acad.exe\" /nologo /b x"),
              "C:\\Program Files\\AutoCAD 2010\\acad.exe");
    EXPECT_EQ(AcadExecutablePath("C:\\ACAD\\ACAD.EXE /p profile"), "C:\\ACAD\\ACAD.EXE");
    EXPECT_EQ(AcadExecutablePath("/opt/cad/notepad.exe"), "");
    EXPECT_EQ(AcadExecutablePath(""), "");
}

// One release a year from 2004 to 2012 makes nine. The year has to match in full, so 2010abc is
// not taken for 2010.
TEST(AcadReleases, CoverTheYears2004To2012) {
    ASSERT_EQ(AcadReleases().size(), 9u);
    EXPECT_EQ(AcadReleaseOfYear("2004"), "16.0");
    EXPECT_EQ(AcadReleaseOfYear("2011"), "18.1");
    EXPECT_EQ(AcadReleaseOfYear("2012"), "18.2");
    EXPECT_EQ(AcadReleaseOfYear("2013"), "");
    EXPECT_EQ(AcadReleaseOfYear("2010abc"), "");
}

}  // namespace
}  // namespace lark
