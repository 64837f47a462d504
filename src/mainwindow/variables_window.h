#pragma once
// The variables and lists viewer (frmVars): the compiler's variables as they stand, in
// the order the variable table keeps them, and the report of the last superelevation
// command. A tool window beside the main window that does not block it.

#include <QWidget>

class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace lark {

class Compiler;
class QtText;

class VariablesWindow : public QWidget {
    Q_OBJECT
  public:
    VariablesWindow(const Compiler& compiler, const QtText& text, QWidget* owner);

    // The variables list from the variable table; the report only when `withReport` (the
    // Lists command).
    void refresh(bool withReport);

    QListWidget* variablesList() const { return variablesList_; }
    QPlainTextEdit* reportText() const { return reportText_; }
    QTabWidget* tabs() const { return tabs_; }

  private:
    const Compiler& compiler_;
    const QtText& text_;
    QTabWidget* tabs_;
    QListWidget* variablesList_;
    QPlainTextEdit* reportText_;
};

}  // namespace lark
