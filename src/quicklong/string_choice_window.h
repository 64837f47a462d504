#pragma once
// The window that chooses the name of a further string: a string picker over the
// reference model, OK and Cancel. It is only hidden after use, so the picker keeps its
// state from one use to the next.

#include <QDialog>
#include <functional>

namespace lark {

class MxEngine;
class MxPicker;
class QtText;

class StringChoiceWindow : public QDialog {
    Q_OBJECT
  public:
    StringChoiceWindow(MxEngine& mx, const QtText& text, QWidget* parent);

    MxPicker* picker() const { return picker_; }
    // The name chosen by OK; "" after Cancel.
    const QString& chosen() const { return chosen_; }

    // Puts the name `current` into the picker and forgets the last choice.
    void prepare(const QString& current);
    // Shows the chooser modally for the name `current`; true when OK chose a name.
    bool choose(const QString& current);
    void ok();

    // The message shown for a name that is refused: not four characters long, or holding
    // a character a source line cannot carry.
    std::function<void(const QString&)> message;

  private:
    MxPicker* picker_ = nullptr;
    const QtText& text_;
    QString chosen_;
};

}  // namespace lark
