#include "app/long_section_option.h"

#include <filesystem>
#include <iostream>

#include "app/command_line.h"
#include "app/console_text.h"
#include "compiler/compiler.h"
#include "compiler/run_list.h"
#include "foundation/program_folder.h"
#include "foundation/project_lock.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "quicklong/core/draw_long_section.h"
#include "quicklong/core/lkd_file.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

void Say(std::ostream& stream, const Session& session, const std::string& text) {
    stream << ForConsole(text, session.codepage) << "\n";
}

}  // namespace

int DrawLongSectionDocument(const std::string& documentPath) {
    Workbench workbench(ProgramFolder());
    const Session& session = workbench.session();
    if (const StartupResult started = workbench.start(true); !started.ok) {
        Say(std::cerr, session, started.message);
        return kStartupFailed;
    }
    // The project is this run's for the whole draw: the opening (or creation) of its
    // database, the strings it prepares, the run and the deletion of the cut ground string.
    // A folder that cannot be made is reported by openProject().
    const std::optional<std::string> projectDir = workbench.prepareProjectFolder();
    ProjectLock lock(projectDir.value_or(""));
    if (projectDir && lock.tryHold() == ProjectLock::Outcome::Busy) {
        Say(std::cerr, session, session.texts.text("Project.lockWaiting", *projectDir));
        lock.holdWaiting({});
    }
    if (projectDir && !lock.held()) {
        Say(std::cerr, session,
            session.texts.text("Project.lockFailed", lock.path(), lock.error()));
        return kRunStopped;
    }
    if (const std::string openError = workbench.openProject(); !openError.empty()) {
        Say(std::cerr, session,
            session.texts.text("Cli.projectFailed", workbench.mx().ProjectFolder(), openError));
        return kStartupFailed;
    }
    LkdDocument document = LkdDocument::Defaults();
    // A document that is not there is refused rather than drawn with the defaults.
    std::error_code error;
    if (!std::filesystem::is_regular_file(documentPath, error) ||
        !LoadLkdFile(documentPath, document)) {
        Say(std::cerr, session, session.texts.text("Messages5.s23", documentPath));
        return kRunStopped;
    }
    Compiler& compiler = workbench.compiler();
    const LongSectionDrawSetup setup{
        workbench.mx(),
        session.texts,
        session.programDir,
        session.projectDir,
        [&compiler](const std::string& entry) -> std::optional<std::string> {
            const int stoppedAt = RunEntries(compiler, {entry});
            std::optional<std::string> message;
            if (stoppedAt >= 0) {
                message = compiler.status.runMessage;
            }
            SetReady(compiler);
            return message;
        },
        {}};
    const LongSectionDrawResult result = DrawLongSection(setup, document);
    workbench.close();
    if (result.outcome == LongSectionDrawResult::Outcome::Drawn) {
        Say(std::cout, session, result.drawingName);
        return kRunComplete;
    }
    if (result.outcome == LongSectionDrawResult::Outcome::Stopped) {
        Say(std::cerr, session, session.texts.text("Messages5.s13"));
    }
    Say(std::cerr, session, result.message);
    return kRunStopped;
}

}  // namespace lark
