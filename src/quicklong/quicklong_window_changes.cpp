// Unsaved changes: every control reports its edits, the caption shows "*" while the
// controls hold another document than the one last loaded or saved, and replacing or
// closing such a document first asks whether to save it.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "quicklong/further_strings_grid.h"
#include "quicklong/mx_pickers.h"
#include "quicklong/quicklong_window.h"

namespace lark {

void QuickLongWindow::watchForChanges() {
    const auto changed = [this] { documentChanged(); };
    for (const auto& [key, widget] : controls_) {
        if (auto* picker = qobject_cast<MxPicker*>(widget)) {
            connect(picker->box(), &QComboBox::editTextChanged, this, changed);
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            connect(field, &QLineEdit::textChanged, this, changed);
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            connect(box, &QComboBox::editTextChanged, this, changed);
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            connect(option, &QRadioButton::toggled, this, changed);
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            connect(check, &QCheckBox::stateChanged, this, changed);
        }
    }
    QAbstractItemModel* rows = grid_->model();
    connect(rows, &QAbstractItemModel::dataChanged, this, changed);
    connect(rows, &QAbstractItemModel::rowsInserted, this, changed);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(rows, &QAbstractItemModel::modelReset, this, changed);
}

void QuickLongWindow::documentChanged() {
    if (applying_) {
        return;
    }
    const bool modified = document() != savedDocument_;
    if (modified != modified_) {
        modified_ = modified;
        setCaption();
    }
}

void QuickLongWindow::markSaved() {
    savedDocument_ = document();
    modified_ = false;
    setCaption();
}

bool QuickLongWindow::mayDiscardChanges() {
    if (!modified_) {
        return true;
    }
    const QString question = text_.text("Messages5.s26", docName_);
    SaveChoice choice = SaveChoice::Cancel;
    if (saveQuestionHook) {
        choice = saveQuestionHook(question);
    } else {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Larkspire"), question,
                        QMessageBox::NoButton, this);
        QPushButton* save = box.addButton(text_.text("Caption5.bsav"), QMessageBox::AcceptRole);
        QPushButton* discard =
            box.addButton(text_.text("Caption5.bdis"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(text_.text("Caption4.s19"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        choice = box.clickedButton() == save      ? SaveChoice::Save
                 : box.clickedButton() == discard ? SaveChoice::Discard
                                                  : SaveChoice::Cancel;
    }
    switch (choice) {
        case SaveChoice::Save:
            return saveChanges();
        case SaveChoice::Discard:
            return true;
        case SaveChoice::Cancel:
            return false;
    }
    return false;
}

}  // namespace lark
