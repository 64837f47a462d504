/*
 * Shows a snapshot of the compiler's variables on one tab and a report text on the other. The
 * constructor only builds the empty widgets; refresh fills them and has to be called again after
 * the compiler's state changes. The compiler and the texts are held by reference and must outlive
 * the window.
 */
#include "mainwindow/variables_window.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "compiler/compiler.h"
#include "qt_common/qt_text.h"

namespace lark {

namespace {

constexpr const char* kTemporaryPrefix = "zTMP";

}  // namespace

VariablesWindow::VariablesWindow(const Compiler& compiler, const QtText& text, QWidget* owner)
    : QWidget(owner, Qt::Tool), compiler_(compiler), text_(text) {
    setObjectName(QStringLiteral("frmVars"));
    // Closing destroys the object, so a pointer kept to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text.text("Lists.Caption"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    lstVars_ = new QListWidget;
    lstVars_->setObjectName(QStringLiteral("lstVars"));
    lstVars_->setFont(fixed);
    txtChai_ = new QPlainTextEdit;
    txtChai_->setObjectName(QStringLiteral("txtChai"));
    txtChai_->setFont(fixed);
    txtChai_->setReadOnly(true);
    txtChai_->setLineWrapMode(QPlainTextEdit::NoWrap);

    tbsLook_ = new QTabWidget;
    tbsLook_->setObjectName(QStringLiteral("tbsLook"));
    // The tab widget becomes the parent of the page and so deletes it with the window. The tooltip
    // indexes 0 and 1 follow the order of the addTab calls.
    tbsLook_->addTab(lstVars_, text.text("Lists.Vars"));
    tbsLook_->setTabToolTip(0, text.text("Lists.Varstip"));
    tbsLook_->addTab(txtChai_, text.text("Lists.Sups"));
    tbsLook_->setTabToolTip(1, text.text("Lists.Supstip"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tbsLook_);
}

void VariablesWindow::refresh(bool withReport) {
    // After a compaction the table is already in this order; between compactions the
    // list still shows the one order that the compaction uses.
    std::vector<Variable> shown;
    for (const Variable& variable : compiler_.variables.varTable.entries()) {
        // The 4 is the length of the prefix and must change with it. The comparison minds case,
        // and a shorter name never matches, so "zTMP1" is left out and "zT" is shown.
        if (variable.name.compare(0, 4, kTemporaryPrefix) != 0) {
            shown.push_back(variable);
        }
    }
    // Sorts copies, so the compiler's table keeps its own order. Entries that compare equal stay
    // in table order.
    std::stable_sort(shown.begin(), shown.end(), VariableItemLess);
    QStringList items;
    for (const Variable& variable : shown) {
        items << text_.toQt(variable.name + "=" + variable.value);
    }
    // Holds back repainting so that the emptied list does not flash before it is filled again.
    lstVars_->setUpdatesEnabled(false);
    lstVars_->clear();
    lstVars_->addItems(items);
    lstVars_->setUpdatesEnabled(true);
    // Without the flag the report tab keeps its earlier text, even if the compiler has a newer
    // report.
    if (withReport) {
        txtChai_->setPlainText(text_.toQt(compiler_.reports.supReport));
    }
}

}  // namespace lark
