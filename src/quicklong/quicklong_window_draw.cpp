// Draw: the document checked and drawn through the main window's run path, and the
// drawing the run made shown in the preview pane.

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "hosts/mx_engine.h"
#include "quicklong/core/draw_long_section.h"
#include "quicklong/drawing_files.h"
#include "quicklong/drawing_picture.h"
#include "quicklong/drawing_preview.h"
#include "quicklong/quicklong_window.h"

namespace lark {

void QuickLongWindow::draw() {
    const LongSectionDrawSetup setup{
        mx_,        session_.texts,  session_.programDir, session_.projectDir,
        setup_.run, setup_.setStatus};
    const LkdDocument drawn = document();
    LongSectionDrawResult result;
    const auto draw = [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        result = DrawLongSection(setup, drawn);
        QApplication::restoreOverrideCursor();
    };
    if (setup_.holdingProject) {
        if (!setup_.holdingProject(draw)) {
            return;
        }
    } else {
        draw();
    }
    using Outcome = LongSectionDrawResult::Outcome;
    if (result.outcome == Outcome::Refused) {
        showMessage(text_.toQt(result.message));
        focusKey(result.focusKey);
        return;
    }
    showDrawing(result.drawingName);
    if (result.outcome == Outcome::Stopped) {
        const QString title = text_.text("Messages5.s13");
        if (messageHook) {
            messageHook(title, text_.toQt(result.message));
        } else {
            QMessageBox box(QMessageBox::Warning, title, text_.toQt(result.message),
                            QMessageBox::Ok, this);
            box.setWindowFlag(Qt::WindowStaysOnTopHint);
            box.exec();
        }
    }
}

void QuickLongWindow::exportDrawing() {
    const std::string name = value("DPF");
    const auto drawing = mx_.drawing(name);
    if (!drawing) {
        showMessage(text_.text("QuickLongDrawing.noDrawing", name));
        return;
    }
    QString path;
    QString chosenFilter;
    if (exportDialogHook) {
        path = exportDialogHook();
    } else {
        path = QFileDialog::getSaveFileName(this, text_.text("QuickLongDrawing.exportTitle"),
                                            QtText::fromPath(session_.projectDir + name + ".pdf"),
                                            text_.text("QuickLongDrawing.exportFilter"),
                                            &chosenFilter);
    }
    if (path.isEmpty()) {
        return;
    }
    if (DrawingFileKindOf(path) == DrawingFileKind::Unknown) {
        // A name typed without its suffix takes the kind of the filter chosen.
        const int star = chosenFilter.lastIndexOf(QStringLiteral("*."));
        path += star < 0 ? QStringLiteral(".pdf") : chosenFilter.mid(star + 1, 4);
    }
    if (!WriteDrawingFile(DrawingForPicture(*drawing, text_), path, text_.toQt(name))) {
        showMessage(text_.text("QuickLongDrawing.exportFailed", QtText::toPath(path)));
    }
}

void QuickLongWindow::showDrawing(const std::string& drawing) {
    preview_->setDrawing(DrawingForPicture(mx_.drawing(drawing).value_or(MxDrawing{}), text_));
}

}  // namespace lark
