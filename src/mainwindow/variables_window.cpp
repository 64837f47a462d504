#include "mainwindow/variables_window.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "commands/superelevation_run.h"
#include "compiler/compiler.h"
#include "qt_common/qt_text.h"

namespace lark {

namespace {

constexpr const char* kTemporaryPrefix = "zTMP";

}  // namespace

VariablesWindow::VariablesWindow(const Compiler& compiler, const QtText& text, QWidget* owner)
    : QWidget(owner, Qt::Tool), compiler_(compiler), text_(text) {
    setObjectName(QStringLiteral("frmVars"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text.text("Lists.Caption"));
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    variablesList_ = new QListWidget;
    variablesList_->setObjectName(QStringLiteral("lstVars"));
    variablesList_->setFont(fixed);
    reportText_ = new QPlainTextEdit;
    reportText_->setObjectName(QStringLiteral("txtChai"));
    reportText_->setFont(fixed);
    reportText_->setReadOnly(true);
    reportText_->setLineWrapMode(QPlainTextEdit::NoWrap);

    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("tbsLook"));
    tabs_->addTab(variablesList_, text.text("Lists.Vars"));
    tabs_->setTabToolTip(0, text.text("Lists.Varstip"));
    tabs_->addTab(reportText_, text.text("Lists.Sups"));
    tabs_->setTabToolTip(1, text.text("Lists.Supstip"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs_);
}

void VariablesWindow::refresh(bool withReport) {
    // After a compaction the table is already in this order; between compactions the
    // list still shows the one order that the compaction uses.
    std::vector<Variable> shown;
    for (const Variable& variable : compiler_.variableTable().entries()) {
        if (variable.name.compare(0, 4, kTemporaryPrefix) != 0) {
            shown.push_back(variable);
        }
    }
    std::stable_sort(shown.begin(), shown.end(), VariableItemLess);
    QStringList items;
    for (const Variable& variable : shown) {
        items << text_.toQt(variable.name + "=" + variable.value);
    }
    variablesList_->setUpdatesEnabled(false);
    variablesList_->clear();
    variablesList_->addItems(items);
    variablesList_->setUpdatesEnabled(true);
    if (withReport) {
        reportText_->setPlainText(text_.toQt(SuperelevationReports(compiler_.commands)));
    }
}

}  // namespace lark
