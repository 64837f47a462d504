/*
 * A widget that keeps its own set of drawing lines and repaints them to fit its current size.
 * setLines replaces the set and only requests a repaint; paintEvent does the drawing, and with no
 * lines just the framed white ground remains.
 */
#include "quicklong/drawing_preview.h"

#include <QPainter>

#include "quicklong/drawing_picture.h"

namespace lark {

DrawingPreview::DrawingPreview(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DrawingPreview::setLines(std::vector<MxDrawingLine> lines) {
    lines_ = std::move(lines);
    update();
}

void DrawingPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    // drawRect paints one pixel beyond the given width and height, so the rectangle is made
    // smaller to keep the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    PaintDrawing(painter, QRectF(rect()).adjusted(4, 4, -4, -4), lines_);
}

}  // namespace lark
