#include "compiler/connect_autocad.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "foundation/acad_discovery.h"
#include "foundation/environment.h"
#include "foundation/file_version.h"
#include "foundation/ini_file.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr const char* kChoiceVariable = "g_acadver";
constexpr const char* kLogName = "acad-discovery.log";
// The automation error number of an object that cannot be reached.
constexpr const char* kCannotAttach = "429";

// g_acadver, or LATEST when the source never set it (the name evaluates to itself).
std::string ChoiceOf(Compiler& compiler) {
    const std::string value = Trim(Evaluate(compiler, kChoiceVariable));
    return value.empty() || value == kChoiceVariable ? "LATEST" : value;
}

// The log says why an instance was or was not chosen; a log that cannot be written must
// not stop the script, so a failure here is ignored.
void WriteLog(const Compiler& compiler, const DiscoveryLog& log) {
    const std::filesystem::path path =
        std::filesystem::path(compiler.session.configDir.empty() ? compiler.session.programDir
                                                                 : compiler.session.configDir) /
        kLogName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << DiscoveryLogText(log);
}

// A script may keep AutoCAD busy for long, but not for ever.
std::chrono::seconds ScriptWaitLimit(const Compiler& compiler) {
    constexpr long kDefaultSeconds = 600;
    const std::string written =
        Trim(ReadIniString("Automation", "scriptWait", compiler.session.settingsIniPath));
    char* end = nullptr;
    const long seconds = std::strtol(written.c_str(), &end, 10);
    const bool valid = !written.empty() && *end == '\0' && seconds >= 0;
    return std::chrono::seconds(valid ? seconds : kDefaultSeconds);
}

}  // namespace

std::unique_ptr<AcadApplication> ConnectAutoCAD(Compiler& compiler) {
    if (compiler.stopped()) {
        return nullptr;
    }
    DiscoveryInputs inputs;
    inputs.choice = ChoiceOf(compiler);
    inputs.programFiles = SystemEnvironmentValue("ProgramFiles");
    inputs.programW6432 = SystemEnvironmentValue("ProgramW6432");
    if (compiler.stopped()) {
        return nullptr;
    }
    AcadChoice choice = ChooseAutoCad(inputs, compiler.hosts.processes, compiler.hosts.registry,
                                      FileProductVersion);
    if (!choice.found) {
        WriteLog(compiler, choice.log);
        compiler.fail(compiler.text("Messages.s15", choice.notFoundDetail));
        return nullptr;
    }
    std::unique_ptr<AcadApplication> attached = compiler.hosts.cad.attachAutoCad(choice.className);
    choice.log.emplace_back(
        "error", attached ? std::string("0")
                          : std::string(kCannotAttach) + " " +
                                compiler.text("Discovery.cannotAttach", choice.className));
    WriteLog(compiler, choice.log);
    if (!attached) {
        compiler.fail(compiler.text("Messages.s17", choice.release));
    }
    return attached;
}

bool WaitUntilQuiescent(Compiler& compiler, AcadApplication& acad) {
    const std::chrono::seconds limit = ScriptWaitLimit(compiler);
    const auto started = std::chrono::steady_clock::now();
    while (true) {
        const std::optional<bool> quiescent = acad.isQuiescent();
        if (!quiescent || *quiescent) {
            return true;
        }
        if (std::chrono::steady_clock::now() - started >= limit) {
            compiler.fail(compiler.text("Discovery.neverQuiescent", std::to_string(limit.count())));
            return false;
        }
    }
}

}  // namespace lark
