// Draw: the document checked and drawn through the main window's run path, and the
// drawing the run made shown in the preview pane.

#include <QApplication>
#include <QMessageBox>

#include "hosts/mx_engine.h"
#include "quicklong/core/draw_long_section.h"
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

void QuickLongWindow::showDrawing(const std::string& drawing) {
    preview_->setLines(mx_.drawingLines(drawing).value_or(std::vector<MxDrawingLine>{}));
}

}  // namespace lark
