#include "workbench/load_session.h"

#include "foundation/ini_file.h"
#include "foundation/path_separator.h"
#include "foundation/process_table.h"
#include "hosts/mx_engine.h"

namespace lark {

namespace {

// An empty setting counts as not given.
std::string WithDefault(std::string value, const char* fallback) {
    return value.empty() ? std::string(fallback) : value;
}

}  // namespace

void LoadSession(Session& session, MxEngine& mx, ProcessTable& processes) {
    mx.openSession();
    session.privateMacrosDir = mx.getParameter(3, "PrivateMacros").value_or("");
    session.projectMacrosDir = mx.getParameter(3, "ProjectMacros").value_or("");
    session.publicMacrosDir = mx.getParameter(3, "PublicMacros").value_or("");
    session.projectDir = mx.projectFolder() + kPathSeparator;
    session.mossengCommandLine.readFrom(
        [&processes] { return ProcessCommandLine(processes, "mosseng.exe"); });

    const std::string& ini = session.settingsIniPath;
    session.saveOneOn = ReadIniString("Position", "SaveSingleFile", ini) == "1";
    session.saveSepOn = ReadIniString("Position", "SaveSeparateFiles", ini) == "1";
    session.saveOnePath =
        session.projectDir + WithDefault(ReadIniString("Files", "inpf", ini), "complete") + ".inp";
    session.saveSepPrefix = WithDefault(ReadIniString("Files", "comp", ini), "compiled_");
}

}  // namespace lark
