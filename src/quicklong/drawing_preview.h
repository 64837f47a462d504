#pragma once
// The preview pane of the long-section window: the picture of the drawing the last Draw
// made, on a white sheet.

#include <QWidget>
#include <vector>

#include "hosts/mx_engine.h"

namespace lark {

class DrawingPreview : public QWidget {
    Q_OBJECT
  public:
    explicit DrawingPreview(QWidget* parent = nullptr);

    void setLines(std::vector<MxDrawingLine> lines);
    const std::vector<MxDrawingLine>& lines() const { return lines_; }

    QSize sizeHint() const override { return {520, 200}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<MxDrawingLine> lines_;
};

}  // namespace lark
