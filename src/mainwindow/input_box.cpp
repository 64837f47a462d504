/*
 * Asks for one line of text in a modal Qt dialog, with QtText converting the title, the prompt and
 * the answer.
 */
#include "mainwindow/input_box.h"

#include <QInputDialog>
#include <QLineEdit>

#include "qt_common/qt_text.h"

namespace lark {

std::optional<std::string> AskInputBox(QWidget* parent, const QtText& text,
                                       const std::string& prompt, const std::string& title) {
    bool accepted = false;
    const QString typed = QInputDialog::getText(parent, text.toQt(title), text.toQt(prompt),
                                                QLineEdit::Normal, QString(), &accepted);
    // The flag decides, not the text: an empty line that was accepted is still an answer.
    if (!accepted) {
        return std::nullopt;
    }
    return text.fromQt(typed);
}

}  // namespace lark
