#include "quicklong/mx_pickers.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "hosts/mx_engine.h"
#include "qt_common/qt_text.h"

namespace lark {

RefreshingComboBox::RefreshingComboBox(std::function<QStringList()> entries, QWidget* parent)
    : QComboBox(parent), entries_(std::move(entries)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

// clear() also empties the edit text and addItems() can select the first entry, so the typed text
// is put back afterwards. The signals are blocked meanwhile, or each step would update the hint
// for a passing text.
void RefreshingComboBox::refresh() {
    const QString typed = currentText();
    const bool blocked = blockSignals(true);
    clear();
    addItems(entries_());
    setEditText(typed);
    blockSignals(blocked);
}

void RefreshingComboBox::showPopup() {
    refresh();
    QComboBox::showPopup();
}

MxPicker::MxPicker(Kind kind, MxEngine& mx, const QtText& text, QWidget* parent)
    : QWidget(parent), kind_(kind), mx_(mx), text_(text) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    caption_ = new QLabel(this);
    box_ = new RefreshingComboBox([this] { return entries(); }, this);
    box_->setMinimumWidth(kind == Kind::Model ? 150 : 90);
    caption_->setBuddy(box_);
    layout->addWidget(caption_);
    layout->addWidget(box_);
    // One entry can raise both this signal and editingFinished; report() drops the second because
    // the name is unchanged.
    connect(box_, &QComboBox::activated, this, [this] { report(); });
    connect(box_->lineEdit(), &QLineEdit::editingFinished, this, [this] { report(); });
    connect(box_, &QComboBox::editTextChanged, this, [this] { showHint(); });
}

void MxPicker::setCaption(const QString& caption) {
    caption_->setText(caption);
}

void MxPicker::setHints(const QString& wrongName, const QString& noModel) {
    wrongName_ = wrongName;
    noModel_ = noModel;
    showHint();
}

std::string MxPicker::name() const {
    return text_.fromQt(box_->currentText().trimmed());
}

void MxPicker::setName(const std::string& name) {
    box_->setEditText(text_.toQt(name));
    report();
}

void MxPicker::setModel(const std::string& model) {
    model_ = model;
    box_->refresh();
    // Called directly because refresh() blocks the box's signals, and a string picker's hint also
    // depends on the model.
    showHint();
}

void MxPicker::setSuggestion(const std::string& suggestion) {
    suggestion_ = suggestion;
    box_->refresh();
}

QString MxPicker::hint() const {
    const std::string current = name();
    if (kind_ == Kind::String && model_.empty()) {
        return noModel_;
    }
    if (current.empty()) {
        return {};
    }
    if (kind_ == Kind::Model) {
        return mx_.modelExists(current) ? QString() : wrongName_;
    }
    return current.size() == 4 ? QString() : wrongName_;
}

QStringList MxPicker::entries() const {
    QStringList list;
    if (kind_ == Kind::Model) {
        for (const std::string& model : mx_.dataModelNames()) {
            list << text_.toQt(model);
        }
        return list;
    }
    if (!suggestion_.empty()) {
        list << text_.toQt(suggestion_);
    }
    for (const std::string& label : mx_.dataStringLabels(model_)) {
        if (label != suggestion_) {
            list << text_.toQt(label);
        }
    }
    return list;
}

void MxPicker::report() {
    const std::string current = name();
    showHint();
    if (current == reported_) {
        return;
    }
    reported_ = current;
    emit nameChanged();
}

void MxPicker::showHint() {
    const QString problem = hint();
    box_->setToolTip(problem.isEmpty() ? toolTip() : problem);
    box_->setStyleSheet(problem.isEmpty() ? QString()
                                          : QStringLiteral("QComboBox{color:#b00000;}"));
}

}  // namespace lark
