#pragma once
// The line-type picker: four buttons with the pictures of the line types. A click chooses
// that type and closes the picker; closing it otherwise keeps the type chosen last.

#include <QDialog>

namespace lark {

class LineTypePicker : public QDialog {
    Q_OBJECT
  public:
    LineTypePicker(const QString& caption, QWidget* parent);

    // The type chosen last since the program started; 0 before the first choice.
    static int chosenLineType();
    // A click on the button of type t (1 to 4).
    void choose(int lineType);
};

}  // namespace lark
