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

    // lstVars from the variable table; txtChai only when `withReport` (mnuLists).
    void refresh(bool withReport);

    QListWidget* variablesList() const { return lstVars_; }
    QPlainTextEdit* reportText() const { return txtChai_; }
    QTabWidget* tabs() const { return tbsLook_; }

  private:
    const Compiler& compiler_;
    const QtText& text_;
    QTabWidget* tbsLook_;
    QListWidget* lstVars_;
    QPlainTextEdit* txtChai_;
};

}  // namespace lark
