// The document of the long-section window: the controls' values by key, the settings
// file read into them and written from them, and the file dialogs.

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <filesystem>

#include "quicklong/core/lkd_file.h"
#include "quicklong/further_strings_grid.h"
#include "quicklong/mx_pickers.h"
#include "quicklong/quicklong_window.h"

namespace lark {

namespace {

// The busy cursor while a file is read or written.
class BusyCursor {
  public:
    // Qt keeps override cursors on a stack. Putting one on here and taking one off in the
    // destructor keeps them balanced on early returns too.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// An unknown key gives null. qobject_cast passes null through, so value then returns "" and
// setValue does nothing.
QWidget* QuickLongWindow::control(const std::string& key) const {
    const auto found = controls_.find(key);
    return found == controls_.end() ? nullptr : found->second;
}

// Reads a control as the text the document stores, whatever its kind. The first cast that fits
// decides.
std::string QuickLongWindow::value(const std::string& key) const {
    QWidget* widget = control(key);
    if (auto* picker = qobject_cast<MxPicker*>(widget)) {
        return picker->name();
    }
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        return text_.fromQt(field->text());
    }
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        return text_.fromQt(box->currentText());
    }
    if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        // An option that is on reads "-1" and one that is off "0", while a check box uses "1", "0"
        // and "2" for partially checked. setValue expects the same forms, so "1" would switch an
        // option off.
        return option->isChecked() ? "-1" : "0";
    }
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        return std::to_string(check->checkState() == Qt::Checked            ? 1
                              : check->checkState() == Qt::PartiallyChecked ? 2
                                                                            : 0);
    }
    return "";
}

void QuickLongWindow::setValue(const std::string& key, const std::string& value) {
    QWidget* widget = control(key);
    if (auto* picker = qobject_cast<MxPicker*>(widget)) {
        picker->setName(value);
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        field->setText(text_.toQt(value));
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        box->setEditText(text_.toQt(value));
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        if (value == "-1") {
            option->setChecked(true);
        } else if (option->isChecked()) {
            // Every option of a group may be off, as a file can say.
            option->group()->setExclusive(false);
            // A button that is on in an exclusive group ignores setChecked(false), so the group is
            // made non-exclusive for this one call. Every option in controls_ belongs to a group,
            // so group() is not null here.
            option->setChecked(false);
            option->group()->setExclusive(true);
        }
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        // Three states are allowed only when the value is "2"; otherwise the user's clicks move
        // between on and off alone.
        check->setTristate(value == "2");
        check->setCheckState(value == "1"   ? Qt::Checked
                             : value == "2" ? Qt::PartiallyChecked
                                            : Qt::Unchecked);
    }
}

// Collects the present state of the window. Each key in kLkdFields is overwritten from its
// control, so a key without a control would become "" instead of keeping its default.
LkdDocument QuickLongWindow::document() const {
    LkdDocument document = LkdDocument::Defaults();
    for (const LkdField& field : kLkdFields) {
        document.set(field.key, value(field.key));
    }
    document.rows = grid_->rows();
    return document;
}

void QuickLongWindow::applyDocument(const LkdDocument& document) {
    applying_ = true;
    for (const LkdField& field : kLkdFields) {
        setValue(field.key, document.value(field.key));
    }
    grid_->setRows(document.rows);
    applying_ = false;
    groundSourceChanged();
    datumChanged();
    referenceModelChanged();
    triangulationModelChanged();
}

// Returns an empty text when the user cancels, and both callers test for that. The hook takes the
// place of either dialog and must keep the same rule.
QString QuickLongWindow::askPath(bool save) {
    if (fileDialogHook) {
        return fileDialogHook(save);
    }
    return save ? QFileDialog::getSaveFileName(this, titleText_, dialogPath_, fileFilter_)
                : QFileDialog::getOpenFileName(this, titleText_, dialogPath_, fileFilter_);
}

bool QuickLongWindow::loadSettingsFile(std::string path) {
    const bool untitled = LkdDocumentName(path) == untitledName_ && !path.empty();
    if (!untitled && path.empty()) {
        const QString chosen = askPath(false);
        if (chosen.isEmpty()) {
            return false;
        }
        dialogPath_ = chosen;
        path = QtText::toPath(chosen);
    }
    {
        BusyCursor busy;
        LkdDocument document = LkdDocument::Defaults();
        if (!untitled) {
            document = this->document();
            if (!LoadLkdFile(path, document)) {
                showMessage(text_.text("Messages5.s23", path));
                return false;
            }
        }
        applyDocument(document);
    }
    docName_ = LkdDocumentName(path);
    geometryChanged();
    markSaved();
    return true;
}

bool QuickLongWindow::writeSettingsFile() {
    if (askFileName_) {
        const QString chosen = askPath(true);
        if (chosen.isEmpty()) {
            return false;
        }
        dialogPath_ = chosen;
    }
    askFileName_ = true;
    const std::string path = QtText::toPath(dialogPath_);
    const LkdDocument written = document();
    if (const auto unreadable = FindUnreadableValue(written)) {
        // The same rule as Draw's: the row keeps its name and the user mends it.
        showMessage(unreadable->key == kLkdRowKey
                        ? text_.text("Messages5.s15", session_.texts.text("Caption5.fmts"),
                                     unreadable->value)
                        : text_.text("Messages5.s24", path));
        focusKey(unreadable->key);
        return false;
    }
    {
        BusyCursor busy;
        if (!SaveLkdFile(path, written)) {
            showMessage(text_.text("Messages5.s24", path));
            return false;
        }
    }
    docName_ = LkdDocumentName(path);
    markSaved();
    return true;
}

void QuickLongWindow::newDocument() {
    if (mayDiscardChanges()) {
        loadSettingsFile(session_.programDir + "/" + untitledName_ + ".lkd");
    }
}

void QuickLongWindow::openDocument() {
    if (mayDiscardChanges()) {
        loadSettingsFile("");
    }
}

void QuickLongWindow::saveDocument() {
    saveChanges();
}

bool QuickLongWindow::saveChanges() {
    askFileName_ = docName_ == untitledName_;
    return writeSettingsFile();
}

void QuickLongWindow::saveDocumentAs() {
    writeSettingsFile();
}

}  // namespace lark
