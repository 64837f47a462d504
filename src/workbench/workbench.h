#pragma once
// The core of one program run, wired in one place: the session that start-up fills, the
// registry, the process table, the MX engine, the CAD host, the Hosts the compiler reaches
// them by, and the one compiler. The command line, the main window and QuickLong take it
// by reference and build none of these themselves.
//
// Start-up has two steps, because the window checks for a second instance between them:
// start() checks the installation and reads the settings and texts; openProject() opens
// the MX session and makes the compiler.

#include <memory>
#include <optional>
#include <string>

#include "foundation/process_table.h"
#include "foundation/program_folders.h"
#include "foundation/registry.h"
#include "foundation/session.h"
#include "foundation/startup.h"
#include "hosts/cad_host.h"
#include "hosts/hosts.h"
#include "hosts/mx_engine.h"
#include "hosts/spreadsheet_host.h"
#include "workbench/project_run.h"

namespace lark {

class Compiler;
class EmbeddedMx;

// The hosts a test hands in instead of the real ones; an empty one is made as the program
// makes it. A new kind of host (the spreadsheet) gets its slot here and in Hosts.
struct WorkbenchParts {
    std::unique_ptr<Registry> registry;       // the system registry, or registry.ini
    std::unique_ptr<ProcessTable> processes;  // the running processes of the system
    std::unique_ptr<CadHost> cad;             // none running
    // LibreOffice Calc on the connection of [Spreadsheet] connect=, made when the project
    // opens (it needs the settings and the code page), or not available in this build.
    std::unique_ptr<SpreadsheetHost> spreadsheet;
};

class Workbench {
  public:
    // The program's read-only files and the files it writes may lie in two folders
    // (an installation); a test or a build tree keeps them in one.
    explicit Workbench(ProgramFolders folders, WorkbenchParts parts = {});
    explicit Workbench(std::string programDir, WorkbenchParts parts = {});
    ~Workbench();  // closes the MX session when it is open
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // The checks of the installation, the settings and the language texts; session() is
    // filled as far as it got, so a failure can be shown in the user's language.
    StartupResult start(bool cmdLineMode);
    // Opens the MX session, reads the project and macro folders and makes the compiler.
    // "" when the project opened, else why not; the engine then fails every call cleanly.
    std::string openProject();
    // The project folder the engine's settings name, with a separator at the end, created
    // when missing; nullopt when it cannot be (openProject() then says why). A run takes
    // the project's lock in it before openProject() opens or creates the database there,
    // so that two first runs on a new project never create it at the same time.
    std::optional<std::string> prepareProjectFolder() const;
    // Closes the MX session; the end of a run of the program.
    void close();

    // Runs the entries one after the other, stopping at the first that fails, inside a
    // hold on the project: the one of holdProject() while that lives, else one taken for
    // this run as the request asks (waiting, or refusing at once). The compiler is idle
    // again afterwards (no failure, the variables compacted, status "ready").
    RunOutcome run(const RunRequest& request);
    // Holds the project for something longer than one run (a draw, or the command line's
    // run with the opening of the database before it and the closing of the session after
    // it); see ProjectHold. Before openProject() the folder is prepareProjectFolder()'s.
    [[nodiscard]] ProjectHold holdProject(const ProjectWaiting& waiting);

    bool projectOpen() const { return compiler_ != nullptr; }
    Session& session() { return session_; }
    Registry& registry() { return *registry_; }
    ProcessTable& processes() { return *processes_; }
    CadHost& cad() { return *cad_; }
    // Exists once openProject() has been called.
    SpreadsheetHost& spreadsheet() { return *spreadsheet_; }
    // These three exist once openProject() has been called.
    MxEngine& mx();
    Hosts& hosts() { return *hosts_; }
    Compiler& compiler() { return *compiler_; }

  private:
    ProgramFolders folders_;
    Session session_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<ProcessTable> processes_;
    std::unique_ptr<CadHost> cad_;
    std::unique_ptr<SpreadsheetHost> spreadsheet_;
    std::unique_ptr<EmbeddedMx> mx_;
    std::unique_ptr<Hosts> hosts_;
    std::unique_ptr<Compiler> compiler_;
    bool holdingProject_ = false;  // a hold of holdProject() lives
};

}  // namespace lark
