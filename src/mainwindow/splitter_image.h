#pragma once
// A splitter between two columns (img1, img2, img3): a thin strip with the horizontal
// resize pointer. While the left button is held on it, each mouse move reports how far
// the pointer is from the strip's left edge.

#include <QWidget>

namespace lark {

class SplitterImage : public QWidget {
    Q_OBJECT
  public:
    SplitterImage(int number, QWidget* parent);

    int number() const { return number_; }
    bool dragging() const { return drag_; }

  signals:
    void dragged(int number, int xPixels);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    int number_;
    bool drag_ = false;
};

}  // namespace lark
