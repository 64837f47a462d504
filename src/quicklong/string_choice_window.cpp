#include "quicklong/string_choice_window.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt_common/qt_text.h"
#include "quicklong/core/typed_values.h"
#include "quicklong/mx_pickers.h"

namespace lark {

// Only a reference to text is kept, so it must outlive the window.
StringChoiceWindow::StringChoiceWindow(MxEngine& mx, const QtText& text, QWidget* parent)
    : QDialog(parent), text_(text) {
    setObjectName(QStringLiteral("frmElse"));
    setWindowTitle(text.text("Caption5.cstrc"));
    auto* layout = new QVBoxLayout(this);
    picker_ = new MxPicker(MxPicker::Kind::String, mx, text, this);
    picker_->setObjectName(QStringLiteral("MXSelse"));
    picker_->setCaption(text.text("Caption5.cstrn"));
    picker_->setHints(text.text("Caption5.cSN4"), text.text("Caption5.cMNINS"));
    layout->addWidget(picker_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* okButton =
        buttons->addButton(text.text("Caption4.s18"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    QPushButton* cancel =
        buttons->addButton(text.text("Caption4.s19"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // ok is connected instead of accept, so a name of the wrong length cannot close the dialog.
    connect(okButton, &QPushButton::clicked, this, &StringChoiceWindow::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void StringChoiceWindow::prepare(const QString& current) {
    chosen_.clear();
    picker_->setName(text_.fromQt(current));
}

bool StringChoiceWindow::choose(const QString& current) {
    prepare(current);
    return exec() == QDialog::Accepted;
}

void StringChoiceWindow::ok() {
    const std::string name = picker_->name();
    // The rules Draw holds a row to, so that a name that would break the document or
    // the generated source never reaches the grid.
    QString refusal;
    if (name.size() != 4) {
        refusal = text_.text("Caption5.cSN4");
    } else if (!IsSourceSafeText(name)) {
        refusal = text_.text("Messages5.s15", text_.fromQt(text_.text("Caption5.fmts")), name);
    }
    if (!refusal.isEmpty()) {
        if (message) {
            message(refusal);
        }
        return;
    }
    chosen_ = text_.toQt(name);
    accept();
}

}  // namespace lark
