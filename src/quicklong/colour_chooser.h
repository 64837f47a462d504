#pragma once
// The MX colour chooser: the sixteen pens of our colour table as buttons. It answers as
// the long-section window expects: by setting the text of the answer box to the colour
// number, "," and the display colour.

#include <QDialog>

class QLineEdit;

namespace lark {

class QtText;

class MxColourChooser : public QDialog {
    Q_OBJECT
  public:
    MxColourChooser(const QtText& text, QWidget* parent);

    // Shows the chooser modally with `colourNumber` marked; a choice is written into
    // `answerBox`, closing without a choice leaves it alone.
    void choose(QLineEdit* answerBox, int colourNumber);

  private:
    QLineEdit* answerBox_ = nullptr;
};

}  // namespace lark
