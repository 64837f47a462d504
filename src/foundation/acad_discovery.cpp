/*
 * Picks one release of a running AutoCAD and the class name to attach to it. ChooseAutoCad starts
 * from a bound that no candidate has beaten yet, then takes the release either from the launcher's
 * registry entry or from a scan of the running processes, where each command line gives a path,
 * the path a version text and the text a number. A bound still standing at the end means nothing
 * was found. Each step adds to the log inside the result, which a failed choice also carries back.
 */
#include "foundation/acad_discovery.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "foundation/process_table.h"
#include "foundation/registry.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr const char* kAutoCadKey = "SOFTWARE\\Autodesk\\AutoCAD";
constexpr const char* kVersionSwitch = "/version=";
// ReleaseNumber would read this as release 1, so ChooseAutoCad compares the text before it uses
// the number.
constexpr const char* kNoLauncher = "1";
constexpr const char* kAcadExe = "acad.exe";
constexpr const char* kClassName = "AutoCAD.Application";

// The current release before any candidate was taken: below every release for LATEST,
// above every release for OLDEST.
constexpr double kNoneBelow = 0;
constexpr double kNoneAbove = 1000;

struct Release {
    double value = 0;
    std::string text;
};

// A release text as a number; nullopt when it is none.
std::optional<double> ReleaseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    double value = 0;
    const char* end = trimmed.data() + trimmed.size();
    // from_chars ignores the locale, so the point is the decimal sign everywhere. The whole text
    // must be used up: "18.1" gives 18.1, "18.1a" nothing. It also accepts "inf" and "nan", which
    // the isfinite test turns away.
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// One decimal, always with a point: the form the versioned class names use.
std::string WithOneDecimal(double release) {
    // Rounding to whole tenths first carries correctly: 17.96 becomes 180 and then "18.0".
    const long tenths = std::lround(release * 10);
    return std::to_string(tenths / 10) + "." + std::to_string(std::labs(tenths % 10));
}

std::vector<std::string> Subkeys(Registry& registry, const std::string& key) {
    std::vector<std::string> names;
    for (int index = 0;; ++index) {
        int32_t status = 0;
        std::string name = registry.EnumRegSubkey(RegRoot::CurrentUser, key, index, status);
        // Any nonzero status ends the list, so a failed call looks the same as the last subkey.
        if (status != 0) {
            return names;
        }
        names.push_back(std::move(name));
    }
}

// The text after /version= up to the next blank; nullopt without the switch.
std::optional<std::string> LauncherVersion(std::string_view commandLine) {
    // The position found in the lowered copy is used to cut the original, so ToLower must keep
    // every byte in its place.
    const size_t at = ToLower(commandLine).find(kVersionSwitch);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view rest = commandLine.substr(at + std::string_view(kVersionSwitch).size());
    return std::string(rest.substr(0, rest.find(' ')));
}

enum class Rule { Latest, Oldest, Year };

// Takes the candidates' releases by the rule; returns how many processes there were.
size_t ScanProcesses(Rule rule, const std::string& yearRelease, ProcessTable& processes,
                     const FileVersionReader& fileVersion, Release& current, DiscoveryLog& log) {
    const std::vector<ProcessInfo> found = processes.processesNamed(kAcadExe);
    log.emplace_back("Processes.Count", std::to_string(found.size()));
    for (const ProcessInfo& process : found) {
        log.emplace_back("CommandLine", process.commandLine);
        const std::string path = AcadExecutablePath(process.commandLine);
        const std::string release = path.empty() ? "" : fileVersion(path);
        log.emplace_back("cl", path);
        log.emplace_back("release", release);
        const std::optional<double> value = ReleaseNumber(release);
        // A process without a readable release cannot be chosen, but it still counts in the
        // returned total.
        if (!value) {
            continue;
        }
        // Strict comparisons keep the first of equal releases. Under Latest, 17.2, 18.1 and 18.0
        // in turn leave 18.1.
        if ((rule == Rule::Latest && *value > current.value) ||
            (rule == Rule::Oldest && *value < current.value)) {
            current = {*value, release};
        } else if (rule == Rule::Year && !yearRelease.empty() &&
                   *value == ReleaseNumber(yearRelease)) {
            current = {*value, release};
            // The first match settles a year; later processes are counted but not logged.
            break;
        }
    }
    return found.size();
}

AcadChoice NotFound(AcadChoice choice, std::string detail) {
    choice.found = false;
    choice.notFoundDetail = std::move(detail);
    return choice;
}

}  // namespace

const std::vector<AcadReleaseYear>& AcadReleases() {
    static const std::vector<AcadReleaseYear> releases = {
        {"2004", "16.0"}, {"2005", "16.1"}, {"2006", "16.2"}, {"2007", "17.0"}, {"2008", "17.1"},
        {"2009", "17.2"}, {"2010", "18.0"}, {"2011", "18.1"}, {"2012", "18.2"}};
    return releases;
}

std::string AcadReleaseOfYear(std::string_view year) {
    for (const AcadReleaseYear& entry : AcadReleases()) {
        if (year == entry.year) {
            return entry.release;
        }
    }
    return "";
}

std::string MiaRelease(ProcessTable& processes, Registry& registry) {
    const auto version = LauncherVersion(ProcessCommandLine(processes, "miarun.exe"));
    if (!version) {
        return kNoLauncher;
    }
    for (const std::string& outer : Subkeys(registry, kAutoCadKey)) {
        const std::string release = Trim(outer);
        for (const std::string& inner :
             Subkeys(registry, std::string(kAutoCadKey) + "\\" + release)) {
            if (inner == *version) {
                // Skips the leading letter and takes four characters, "R18.1" giving "18.1"; the
                // min keeps substr from throwing on an empty name.
                return release.substr(std::min<size_t>(1, release.size()), 4);
            }
        }
    }
    return "";
}

std::string AcadExecutablePath(std::string_view commandLine) {
    const size_t at = ToLower(commandLine).find(kAcadExe);
    if (at == std::string::npos) {
        return "";
    }
    const size_t start = !commandLine.empty() && commandLine.front() == '"' ? 1 : 0;
    // The length is counted from start: for "C:\x\acad.exe" in quotes, at is 6 and start 1, so 6 +
    // 8 - 1 = 13 characters remain.
    return std::string(commandLine.substr(start, at + std::string_view(kAcadExe).size() - start));
}

AcadChoice ChooseAutoCad(const DiscoveryInputs& inputs, ProcessTable& processes, Registry& registry,
                         const FileVersionReader& fileVersion) {
    AcadChoice choice;
    // These values are only logged; they do not affect the choice.
    const bool sys64 = !inputs.programW6432.empty();
    choice.log.emplace_back("sys64", sys64 ? "1" : "0");
    choice.log.emplace_back("pf32", inputs.programFiles);
    choice.log.emplace_back("pf64", sys64 ? inputs.programW6432 : inputs.programFiles);

    std::string name = Trim(inputs.choice);
    const bool oldest = EqualsNoCase(name, "OLDEST");
    Release current = oldest ? Release{kNoneAbove, "1000"} : Release{kNoneBelow, "0"};
    size_t processCount = 0;
    bool fromLauncher = false;
    if (EqualsNoCase(name, "MIA")) {
        const std::string release = MiaRelease(processes, registry);
        const std::optional<double> value = ReleaseNumber(release);
        if (release != kNoLauncher && !value) {
            return NotFound(std::move(choice), "");
        }
        if (release == kNoLauncher) {
            // From here on the request is a plain LATEST, also in the detail of a failure.
            name = "LATEST";
        } else {
            current = {*value, release};
            fromLauncher = true;
        }
    }
    if (!fromLauncher) {
        // Any other text counts as a year. One outside the table has an empty release, matches no
        // process and ends as not found under its own name.
        const Rule rule = oldest                         ? Rule::Oldest
                          : EqualsNoCase(name, "LATEST") ? Rule::Latest
                                                         : Rule::Year;
        processCount = ScanProcesses(rule, AcadReleaseOfYear(name), processes, fileVersion, current,
                                     choice.log);
        if (processCount == 0) {
            return NotFound(std::move(choice), "");
        }
    }
    choice.log.emplace_back("CurrentRelease", current.text);
    if (current.value == kNoneBelow || current.value == kNoneAbove) {
        return NotFound(std::move(choice), name + " ");
    }
    choice.found = true;
    choice.release = WithOneDecimal(current.value);
    // The plain class name is used only when the scan saw exactly one process. With several, or
    // with a release from the launcher, where no scan ran and the count is still 0, the release is
    // appended, as in "AutoCAD.Application.18.1".
    choice.className = processCount == 1 ? std::string(kClassName)
                                         : std::string(kClassName) + "." + choice.release;
    return choice;
}

std::string DiscoveryLogText(const DiscoveryLog& log) {
    std::string text;
    for (const auto& [key, value] : log) {
        text += key + "=" + value + "\r\n";
    }
    return text;
}

}  // namespace lark
