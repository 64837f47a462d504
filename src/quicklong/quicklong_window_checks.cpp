// The checks made when the user leaves a field, and the reactions to the pickers and
// option buttons. The checks only warn or empty a field; none keeps the user anywhere.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "hosts/mx_engine.h"
#include "quicklong/core/chainage_range.h"
#include "quicklong/core/defmods.h"
#include "quicklong/core/field_checks.h"
#include "quicklong/further_strings_grid.h"
#include "quicklong/mx_pickers.h"
#include "quicklong/quicklong_window.h"
#include "quicklong/string_choice_window.h"

namespace lark {

namespace {

// Marks a check as under way, so that the focus moving to its message box does not start
// the same check again.
class CheckGuard {
  public:
    // entered_ is worked out before the body raises the flag, so the first guard enters and a
    // nested one does not.
    explicit CheckGuard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
    ~CheckGuard() {
        // Only the guard that raised the flag lowers it. If a nested guard did so, checks could
        // start again while the outer message is still open.
        if (entered_) {
            flag_ = false;
        }
    }
    bool entered() const { return entered_; }

  private:
    bool& flag_;
    bool entered_;
};

}  // namespace

void QuickLongWindow::checkChainage(int which) {
    CheckGuard guard(checking_);
    if (!guard.entered()) {
        return;
    }
    QLineEdit* field = which == 0 ? startChainage_ : endChainage_;
    if (ChainageAccepted(text_.fromQt(field->text()), rangeStart_, rangeEnd_)) {
        return;
    }
    showMessage(text_.text(which == 0 ? "Messages5.s1" : "Messages5.s2", rangeText_));
    field->clear();
    field->setFocus();
}

void QuickLongWindow::checkScale(int which) {
    {
        CheckGuard guard(checking_);
        if (!guard.entered()) {
            return;
        }
        QComboBox* box = scales_[which];
        if (!ScaleAccepted(text_.fromQt(box->currentText()))) {
            showMessage(text_.text("Messages5.s4"));
            box->setEditText(box->itemText(0));
        }
    }
    checkInterval();
}

void QuickLongWindow::checkInterval() {
    CheckGuard guard(checking_);
    if (!guard.entered()) {
        return;
    }
    if (IntervalTooShort(text_.fromQt(detailInterval_->currentText()),
                         text_.fromQt(scales_[0]->currentText()))) {
        showMessage(text_.text("Messages5.s3"));
    }
}

void QuickLongWindow::groundSourceChanged() {
    groundString_->setVisible(groundSources_[0]->isChecked());
    triangulationModel_->setVisible(groundSources_[1]->isChecked());
    triangleString_->setVisible(groundSources_[1]->isChecked());
    groundModel_->setVisible(groundSources_[2]->isChecked());
}

void QuickLongWindow::datumChanged() {
    const bool automatic = datumAutomatic_->checkState() == Qt::Checked;
    datumLevel_->setEnabled(!automatic);
    datumCaption_->setEnabled(!automatic);
}

void QuickLongWindow::referenceModelChanged() {
    if (applying_) {
        return;
    }
    const std::string model = referenceModel_->name();
    geometryString_->setModel(model);
    groundString_->setModel(model);
    stringChoice_->picker()->setModel(model);
    offerGroundSuggestion(model);
}

// The ground string that defmods.txt names for the model becomes the picker's value while
// the user has given none (or the one suggested for the model before), so that the name
// shown is the name Draw uses.
void QuickLongWindow::offerGroundSuggestion(const std::string& model) {
    const auto read = ReadDefmods(session_.projectDir, model);
    if (!read) {
        return;  // no defmods.txt: the pickers keep what they have
    }
    const std::string& suggestion = *read;
    groundString_->setSuggestion(suggestion);
    stringChoice_->picker()->setSuggestion(suggestion);
    const std::string current = groundString_->name();
    if (current.empty() || current == suggestedGround_) {
        groundString_->setName(suggestion);
    }
    suggestedGround_ = suggestion;
}

void QuickLongWindow::triangulationModelChanged() {
    if (!applying_) {
        triangleString_->setModel(triangulationModel_->name());
    }
}

void QuickLongWindow::geometryChanged() {
    if (applying_) {
        return;
    }
    const std::string model = referenceModel_->name();
    const std::string geometry = geometryString_->name();
    if (!geometry.empty()) {
        // A string the model lacks gives the range 0 to 0, which refuses any chainage
        // but 0.
        const ChainageRange range =
            ReadChainageRange(mx_, model, geometry).value_or(ChainageRange{});
        rangeStart_ = range.start;
        rangeEnd_ = range.end;
        rangeText_ = ChainageRangeText(rangeStart_, rangeEnd_);
    }
    checkChainage(0);
    checkChainage(1);
}

void QuickLongWindow::focusKey(const std::string& key) {
    if (key == kLkdRowKey) {
        grid_->setFocus();
        return;
    }
    QWidget* widget = control(key);
    if (auto* picker = qobject_cast<MxPicker*>(widget)) {
        // A picker is a caption and a box in one widget, so the focus goes to its inner box. A
        // null widget fails the cast as well and is passed over.
        picker->box()->setFocus();
    } else if (widget) {
        widget->setFocus();
    }
}

}  // namespace lark
