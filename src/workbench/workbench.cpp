#include "workbench/workbench.h"

#include <filesystem>

#include "commands/pls_function.h"
#include "commands/road_commands.h"
#include "commands/spreadsheet_directives.h"
#include "compiler/compiler.h"
#include "foundation/path_separator.h"
#include "foundation/system_platform.h"
#include "functions/builtin_functions.h"
#include "hosts/cad_factory.h"
#include "hosts/cad_host.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/embedded_mx/mx_config.h"
#include "hosts/spreadsheet_factory.h"
#include "hosts/spreadsheet_settings.h"
#include "workbench/load_session.h"

namespace lark {

Workbench::Workbench(std::string programDir, WorkbenchParts parts)
    : Workbench(ProgramFolders{programDir, programDir, ""}, std::move(parts)) {}

Workbench::Workbench(ProgramFolders folders, WorkbenchParts parts)
    : folders_(std::move(folders)),
      registry_(std::move(parts.registry)),
      processes_(std::move(parts.processes)),
      cad_(std::move(parts.cad)),
      spreadsheet_(std::move(parts.spreadsheet)) {
    if (!registry_) {
        registry_ = MakeSystemRegistry(folders_.configDir);
    }
    if (!processes_) {
        processes_ = MakeSystemProcessTable();
    }
}

Workbench::~Workbench() {
    close();
}

StartupResult Workbench::start(bool cmdLineMode) {
    session_.cmdLineMode = cmdLineMode;
    return InitialiseSession(session_, folders_, *registry_);
}

std::string Workbench::openProject() {
    close();
    compiler_.reset();
    hosts_.reset();
    mx_ = std::make_unique<EmbeddedMx>(folders_.configDir);
    LoadSession(session_, *mx_, *processes_);
    if (!spreadsheet_) {
        spreadsheet_ = MakeSpreadsheetHost(
            ReadSpreadsheetSettings(session_.settingsIniPath, session_.codepage));
    }
    if (!cad_) {
        cad_ = MakeCadHost(session_.codepage, AutomationBusyLimit(session_.settingsIniPath));
    }
    hosts_ =
        std::make_unique<Hosts>(Hosts{*mx_, *registry_, *processes_, *cad_, spreadsheet_.get()});
    compiler_ = std::make_unique<Compiler>(session_, *hosts_);
    RegisterBuiltinFunctions(compiler_->functions);
    RegisterRoadCommands(compiler_->commands);
    RegisterPlsFunction(compiler_->functions);
    RegisterSpreadsheetCommands(compiler_->commands);
    return mx_->openError();
}

MxEngine& Workbench::mx() {
    return *mx_;
}

std::optional<std::string> Workbench::prepareProjectFolder() const {
    const std::string folder = MxConfig(folders_.configDir).projectFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    return folder + kPathSeparator;
}

void Workbench::close() {
    if (mx_) {
        mx_->closeSession();
    }
}

}  // namespace lark
