#include "hosts/embedded_mx/embedded_mx.h"

#include <filesystem>

#include "foundation/text.h"
#include "hosts/embedded_mx/mx_input_runner.h"
#include "hosts/embedded_mx/mx_run_report.h"

namespace lark {

namespace {

namespace fs = std::filesystem;

// "" when the folder is there afterwards, else the reason.
std::string EnsureFolder(const fs::path& folder, const char* what) {
    std::error_code error;
    fs::create_directories(folder, error);
    std::error_code looked;
    if (fs::is_directory(folder, looked)) {
        return "";
    }
    const std::string named = "the " + std::string(what) + " \"" + folder.string() + "\"";
    if (error == std::errc::too_many_symbolic_link_levels ||
        looked == std::errc::too_many_symbolic_link_levels) {
        return named +
               " is a loop of symbolic links: it leads back to itself and never to a folder";
    }
    return named + " cannot be created" +
           (error ? ": " + error.message() : ": a file of that name is in the way");
}

}  // namespace

EmbeddedMx::EmbeddedMx(const std::string& programFolder)
    : config_(programFolder), commands_(MakeMxCommandTable()) {}

EmbeddedMx::~EmbeddedMx() {
    closeSession();
}

void EmbeddedMx::openSession() {
    closeSession();
    openError_ = openProject();
}

std::string EmbeddedMx::openProject() {
    const fs::path project(config_.projectFolder());
    // The folders come first because the database file lies inside the project folder.
    if (std::string reason = EnsureFolder(project, "project folder"); !reason.empty()) {
        return reason;
    }
    if (std::string reason = EnsureFolder(project / kInputsFolder, "inputs folder");
        !reason.empty()) {
        return reason;
    }
    const std::string database = (project / kDatabaseName).string();
    if (std::string reason = store_.open(database); !reason.empty()) {
        return "the model database \"" + database + "\" cannot be opened: " + reason;
    }
    return "";
}

void EmbeddedMx::closeSession() {
    command_.reset();
    forgetQueries();
    store_.close();
}

std::optional<std::string> EmbeddedMx::getParameter(int kind, std::string_view name) {
    return config_.parameter(kind, name);
}

bool EmbeddedMx::modelExists(std::string_view model) {
    const std::string name = Trim(model);
    return !name.empty() && store_.findModel(name).has_value();
}

int32_t EmbeddedMx::modelCommand(std::string_view verb, const MxArgs& args) {
    forgetQueries();
    endOpenCommand();
    if (EqualsNoCase(verb, "input")) {
        return runInput(args[0]);
    }
    if (!isOpen()) {
        return kNotOpen;
    }
    if (EqualsNoCase(verb, "dele")) {
        const auto model = store_.findModel(Trim(args[0]));
        return model && store_.deleteModel(model->id) ? kDone : kRefused;
    }
    if (EqualsNoCase(verb, "edit")) {
        return openCommand(MxInputLine{0, "edit," + args[0], {"edit", Trim(args[0])}});
    }
    if (EqualsNoCase(verb, "sect")) {
        return openCommand(MxInputLine{0,
                                       "sect," + args[0] + "," + args[1] + "," + args[2],
                                       {"sect", Trim(args[0]), Trim(args[1]), Trim(args[2])}});
    }
    return kRefused;
}

MxRunContext EmbeddedMx::runContext() {
    return MxRunContext{store_, config_.projectFolder(), session_};
}

std::string EmbeddedMx::runReportPath() const {
    return (fs::path(config_.projectFolder()) / kRunReportName).string();
}

void EmbeddedMx::addToRunReport(std::string_view lines) {
    AppendToRunReport(runReportPath(), lines);
}

std::vector<std::string> EmbeddedMx::ownProjectFiles() {
    const std::string database = (fs::path(config_.projectFolder()) / kDatabaseName).string();
    return {database, database + "-journal", database + "-wal", database + "-shm", runReportPath()};
}

int32_t EmbeddedMx::runInput(const std::string& path) {
    if (!isOpen()) {
        lastFailure_ =
            MxInputFailure{0, "",
                           openError_.empty() ? "the session is not open"
                                              : "the project is not open: " + openError_};
        return kNotOpen;
    }
    const std::string inputPath = AbsolutePath(config_.projectFolder(), path);
    MxRunContext context = runContext();
    WriteRunningReport(runReportPath(), inputPath);
    const MxRunResult result = RunMxInput(inputPath, context, commands_);
    lastFailure_ = result.failure;
    // The run's outcome stands even when the report cannot be written.
    WriteRunReport(runReportPath(), result);
    return result.failure ? kRefused : kDone;
}

}  // namespace lark
