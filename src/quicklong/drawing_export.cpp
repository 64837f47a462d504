#include "quicklong/drawing_export.h"

#include <iostream>

#include "foundation/program_folders.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "qt_common/qt_text.h"
#include "quicklong/drawing_picture.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

void Say(std::ostream& stream, const QtText& text, const std::string& message) {
    stream << text.toQt(message).toLocal8Bit().constData() << "\n";
}

// A message of the program itself on standard error, named as its others are.
void SayError(const QtText& text, const std::string& message) {
    Say(std::cerr, text, "larkspire: " + message);
}

}  // namespace

int ExportDrawing(const std::string& drawing, const std::string& svgPath) {
    Workbench workbench(FindProgramFolders());
    const Session& session = workbench.session();
    const QtText text(session);
    if (const StartupResult started = workbench.start(true); !started.ok) {
        SayError(text, started.message);
        return 2;
    }
    if (const std::string openError = workbench.openProject(); !openError.empty()) {
        SayError(text, session.texts.text("Cli.projectFailed", workbench.mx().projectFolder(),
                                          openError));
        return 2;
    }
    const auto lines = workbench.mx().drawingLines(drawing);
    if (!lines) {
        SayError(text,
                 session.texts.text("Cli.noDrawing", drawing, workbench.mx().projectFolder()));
        return 1;
    }
    if (!WriteDrawingSvg(*lines, QtText::fromPath(svgPath), text.toQt(drawing))) {
        SayError(text, session.texts.text("Cli.svgFailed", svgPath));
        return 1;
    }
    Say(std::cout, text,
        session.texts.text("Cli.svgWritten", svgPath, std::to_string(lines->size())));
    return 0;
}

}  // namespace lark
