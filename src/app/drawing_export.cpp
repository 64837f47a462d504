/*
 * Writes one drawing of the project to an SVG file and returns an exit code: 2 when the session or
 * the project cannot be opened, 1 when the drawing is missing or the file cannot be written, 0 on
 * success. It builds its own session and host from the program folder instead of using a
 * workbench.
 */
#include "app/drawing_export.h"

#include "app/console_text.h"

#include <iostream>

#include "foundation/ini_registry.h"
#include "foundation/proc_process_table.h"
#include "foundation/program_folder.h"
#include "foundation/startup.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "quicklong/drawing_picture.h"

namespace lark {

namespace {

void Say(std::ostream& stream, const Session& session, const std::string& text) {
    stream << ForConsole(text, session.codepage) << "\n";
}

}  // namespace

int ExportDrawing(const std::string& drawing, const std::string& svgPath) {
    const std::string programDir = ProgramFolder();
    IniRegistry registry(programDir + "/registry.ini");
    ProcProcessTable processes;
    Session session;
    session.cmdLineMode = true;
    const StartupResult started = InitialiseSession(session, programDir, registry);
    if (!started.ok) {
        std::cerr << ForConsole(started.message, session.codepage) << "\n";
        return 2;
    }
    EmbeddedMx mx(programDir);
    LoadSession(session, mx, processes);
    if (!mx.openError().empty()) {
        Say(std::cerr, session,
            session.texts.text("Cli.projectFailed", mx.ProjectFolder(), mx.openError()));
        return 2;
    }
    // Fetched while the session is open; the painting below works from this result alone.
    const auto lines = mx.DrawingLines(drawing);
    mx.CloseSession();
    // Only a missing result is refused. One without lines would go on and be reported with a count
    // of 0.
    if (!lines) {
        Say(std::cerr, session, session.texts.text("Cli.noDrawing", drawing, mx.ProjectFolder()));
        return 1;
    }
    // Both arguments are bytes in the local encoding, which Qt needs decoded.
    if (!WriteDrawingSvg(*lines, QString::fromLocal8Bit(svgPath.c_str()),
                         QString::fromLocal8Bit(drawing.c_str()))) {
        Say(std::cerr, session, session.texts.text("Cli.svgFailed", svgPath));
        return 1;
    }
    Say(std::cout, session,
        session.texts.text("Cli.svgWritten", svgPath, std::to_string(lines->size())));
    return 0;
}

}  // namespace lark
