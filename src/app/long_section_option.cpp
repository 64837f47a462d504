#include "app/long_section_option.h"

#include <filesystem>
#include <iostream>

#include "app/command_line.h"
#include "app/console_text.h"
#include "foundation/program_folders.h"
#include "quicklong/core/chainage_range.h"
#include "quicklong/core/draw_long_section.h"
#include "quicklong/core/lkd_file.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

void Say(std::ostream& stream, const Session& session, const std::string& text) {
    stream << ForConsole(text, session.codepage) << "\n";
}

void SayError(const Session& session, const std::string& text) {
    Say(std::cerr, session, ProgramMessage(text));
}

}  // namespace

int DrawLongSectionDocument(const std::string& documentPath) {
    Workbench workbench(FindProgramFolders());
    const Session& session = workbench.session();
    if (const StartupResult started = workbench.start(true); !started.ok) {
        SayError(session, started.message);
        return kStartupFailed;
    }
    // The project is this run's for the whole draw: the opening (or creation) of its
    // database, the strings it prepares, the run and the deletion of the cut ground string.
    const ProjectHold hold = workbench.holdProject(
        {ProjectWait::Wait, [&session](const std::string& projectDir) {
             SayError(session, session.texts.text("Project.lockWaiting", projectDir));
         }});
    if (hold.refused()) {
        SayError(session, hold.refusal());
        return kRunStopped;
    }
    if (const std::string openError = workbench.openProject(); !openError.empty()) {
        SayError(session, session.texts.text("Cli.projectFailed", workbench.mx().projectFolder(),
                                             openError));
        return kStartupFailed;
    }
    LkdDocument document = LkdDocument::Defaults();
    // A document that is not there is refused rather than drawn with the defaults.
    std::error_code error;
    if (!std::filesystem::is_regular_file(documentPath, error) ||
        !LoadLkdFile(documentPath, document)) {
        SayError(session, session.texts.text("Messages5.s23", documentPath));
        return kRunStopped;
    }
    // A chainage outside the geometry string's range is refused, as the window empties it
    // on opening the document; a script learns of it from the exit code.
    if (const auto range =
            ReadChainageRange(workbench.mx(), document.value("Mref"), document.value("Geom"))) {
        const std::vector<std::string> refusals =
            ChainageRangeRefusals(session.texts, document, *range);
        for (const std::string& refusal : refusals) {
            Say(std::cerr, session, refusal);
        }
        if (!refusals.empty()) {
            workbench.close();
            return kRunStopped;
        }
    }
    const LongSectionDrawSetup setup{
        workbench.mx(),
        session.texts,
        session.programDir,
        session.projectDir,
        [&workbench](const std::string& entry) -> std::optional<std::string> {
            const RunOutcome outcome = workbench.run(RunRequest({entry}));
            if (outcome.complete()) {
                return std::nullopt;
            }
            return outcome.message;
        },
        {}};
    const LongSectionDrawResult result = DrawLongSection(setup, document);
    workbench.close();
    if (result.outcome == LongSectionDrawResult::Outcome::Drawn) {
        Say(std::cout, session, result.drawingName);
        return kRunComplete;
    }
    if (result.outcome == LongSectionDrawResult::Outcome::Stopped) {
        SayError(session, session.texts.text("Messages5.s13"));
    }
    SayError(session, result.message);
    return kRunStopped;
}

}  // namespace lark
