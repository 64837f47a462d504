#pragma once
// Calls a function when the widget it watches is double-clicked, for widgets (a message
// box's text) that have no signal of their own for it.

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace lark {

class DoubleClickFilter : public QObject {
  public:
    // The filter belongs to `watched` and ends with it.
    DoubleClickFilter(QObject* watched, std::function<void()> onDoubleClick)
        : QObject(watched), onDoubleClick_(std::move(onDoubleClick)) {
        watched->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            onDoubleClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onDoubleClick_;
};

}  // namespace lark
