#include "quicklong/drawing_export.h"

#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "foundation/program_folders.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "qt_common/qt_text.h"
#include "quicklong/drawing_files.h"
#include "quicklong/drawing_picture.h"
#include "workbench/workbench.h"

namespace lark {

namespace {

// Messages pass through Qt to reach the console in the local 8-bit encoding.
void Say(std::ostream& stream, const QtText& text, const std::string& message) {
    stream << text.toQt(message).toLocal8Bit().constData() << "\n";
}

// A message of the program itself on standard error, named as its others are.
void SayError(const QtText& text, const std::string& message) {
    Say(std::cerr, text, "larkspire: " + message);
}

// The texts' fonts need an application of Qt Gui; without a display, on Qt's offscreen
// platform.
std::unique_ptr<QGuiApplication> GuiForFonts() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    static int argc = 3;
    static char name[] = "larkspire", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int ExportDrawing(const std::string& drawing, const std::string& path) {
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
    const std::unique_ptr<QGuiApplication> gui = GuiForFonts();
    const QString file = QtText::fromPath(path);
    if (DrawingFileKindOf(file) == DrawingFileKind::Unknown) {
        SayError(text, session.texts.text("Cli.drawSuffix", path));
        return 1;
    }
    const auto found = workbench.mx().drawing(drawing);
    if (!found) {
        SayError(text,
                 session.texts.text("Cli.noDrawing", drawing, workbench.mx().projectFolder()));
        return 1;
    }
    if (!WriteDrawingFile(DrawingForPicture(*found, text), file, text.toQt(drawing))) {
        SayError(text, session.texts.text("Cli.svgFailed", path));
        return 1;
    }
    Say(std::cout, text,
        session.texts.text("Cli.svgWritten", path, std::to_string(found->lines.size())));
    return 0;
}

}  // namespace lark
