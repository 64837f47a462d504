#pragma once
// The pickers of MX models and strings of the long-section window: a caption and a box
// that lists the project's models, or the strings of the picker's model, and also takes
// a typed name. A picker reports a change when a name is chosen from its list, when the
// user leaves it after typing another name, and when the window sets a new name.

#include <QComboBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace lark {

class MxEngine;
class QtText;

// A box that fills its list afresh each time it opens, so the list is the project's now.
class RefreshingComboBox : public QComboBox {
    Q_OBJECT
  public:
    RefreshingComboBox(std::function<QStringList()> entries, QWidget* parent);
    void refresh();
    void showPopup() override;

  private:
    std::function<QStringList()> entries_;
};

class MxPicker : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Model, String };
    MxPicker(Kind kind, MxEngine& mx, const QtText& text, QWidget* parent);

    void setCaption(const QString& caption);
    // The texts the picker shows when a name is not in the project (a model picker) or
    // has not four characters, and when a string picker has no model to offer strings of.
    void setHints(const QString& wrongName, const QString& noModel = {});

    // The name as the core keeps it (code-page bytes).
    std::string name() const;
    void setName(const std::string& name);

    // String pickers: the model whose strings are offered.
    const std::string& model() const { return model_; }
    void setModel(const std::string& model);
    // String pickers: the name offered first in the list (from defmods.txt).
    const std::string& suggestion() const { return suggestion_; }
    void setSuggestion(const std::string& suggestion);

    QComboBox* box() const { return box_; }
    // The hint shown now ("" when the name is fine).
    QString hint() const;

  signals:
    void nameChanged();

  private:
    QStringList entries() const;
    void report();
    void showHint();

    Kind kind_;
    MxEngine& mx_;
    const QtText& text_;
    QLabel* caption_ = nullptr;
    RefreshingComboBox* box_ = nullptr;
    QString wrongName_;
    QString noModel_;
    std::string model_;
    std::string suggestion_;
    std::string reported_;
};

}  // namespace lark
