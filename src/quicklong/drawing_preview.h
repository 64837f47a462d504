#pragma once
// The preview pane of the long-section window: the picture of the drawing the last Draw
// made, on a white sheet, with its proportions kept. The wheel zooms about the pointer,
// dragging pans, and the fit button (or fit()) shows the whole drawing again.

#include <QPointF>
#include <QWidget>
#include <vector>

#include "hosts/mx_engine.h"

class QToolButton;

namespace lark {

class DrawingPreview : public QWidget {
    Q_OBJECT
  public:
    explicit DrawingPreview(QWidget* parent = nullptr);

    // The drawing, its texts in UTF-8 (DrawingForPicture); shown whole.
    void setDrawing(MxDrawing drawing);
    const MxDrawing& drawing() const { return drawing_; }
    const std::vector<MxDrawingLine>& lines() const { return drawing_.lines; }

    // The fit button's caption and tooltip, from the language file.
    void setFitTexts(const QString& caption, const QString& tooltip);
    QToolButton* fitButton() const { return fitButton_; }

    // The whole drawing in view again.
    void fit();
    // Zooms by `factor` keeping the picture's point under `at` (widget pixels) in place.
    void zoomAt(QPointF at, qreal factor);
    qreal zoom() const { return zoom_; }
    QPointF pan() const { return pan_; }
    // Drawing units to widget pixels, as the picture is painted now.
    QTransform viewTransform() const;

    QSize sizeHint() const override { return {520, 200}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void placeFitButton();

    MxDrawing drawing_;
    QToolButton* fitButton_ = nullptr;
    qreal zoom_ = 1;
    QPointF pan_;  // widget pixels, after the zoom
    QPointF dragFrom_;
    bool dragging_ = false;
};

}  // namespace lark
