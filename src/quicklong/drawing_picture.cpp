#include "quicklong/drawing_picture.h"

#include <QFile>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "quicklong/core/mx_colours.h"

namespace lark {

namespace {

constexpr qreal kMarginShare = 0.03;  // of the area, on every side

Qt::PenStyle PenStyleOf(const std::string& style) {
    if (style == "dash") {
        return Qt::DashLine;
    }
    if (style == "dot") {
        return Qt::DotLine;
    }
    if (style == "dashdot") {
        return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

}  // namespace

QTransform FitTransform(const QRectF& extent, const QRectF& area) {
    const QRectF inner = area.adjusted(area.width() * kMarginShare, area.height() * kMarginShare,
                                       -area.width() * kMarginShare, -area.height() * kMarginShare);
    const qreal width = std::max(extent.width(), 1e-9);
    const qreal height = std::max(extent.height(), 1e-9);
    qreal scale = std::min(inner.width() / width, inner.height() / height);
    if (extent.width() == 0 && extent.height() == 0) {
        scale = 1;
    }
    const QPointF centre = extent.center();
    QTransform transform;
    transform.translate(inner.center().x(), inner.center().y());
    transform.scale(scale, -scale);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QRectF DrawingExtent(const std::vector<MxDrawingLine>& lines) {
    if (lines.empty()) {
        return {};
    }
    qreal left = lines[0].x1, right = left, bottom = lines[0].y1, top = bottom;
    for (const MxDrawingLine& line : lines) {
        left = std::min({left, line.x1, line.x2});
        right = std::max({right, line.x1, line.x2});
        bottom = std::min({bottom, line.y1, line.y2});
        top = std::max({top, line.y1, line.y2});
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

QPen DrawingPen(const MxDrawingLine& line, qreal width) {
    const int64_t rgb = MxColourRgb(std::llround(line.colour));
    QPen pen(QColor(RgbRed(rgb), RgbGreen(rgb), RgbBlue(rgb)), width, PenStyleOf(line.style));
    pen.setCosmetic(true);  // the width stays in pixels whatever the drawing's scale
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void PaintDrawing(QPainter& painter, const QRectF& area, const std::vector<MxDrawingLine>& lines) {
    if (lines.empty()) {
        return;
    }
    const QTransform transform = FitTransform(DrawingExtent(lines), area);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const MxDrawingLine& line : lines) {
        painter.setPen(DrawingPen(line, kDrawingLineWidth));
        painter.drawLine(transform.map(QPointF(line.x1, line.y1)),
                         transform.map(QPointF(line.x2, line.y2)));
    }
    painter.restore();
}

QSize DrawingPictureSize(const std::vector<MxDrawingLine>& lines, int longSide) {
    const QRectF extent = DrawingExtent(lines);
    const qreal ratio = extent.isEmpty() || extent.width() == 0
                            ? 1
                            : std::clamp(extent.height() / extent.width(), 0.05, 20.0);
    return ratio <= 1 ? QSize(longSide, std::max(1, int(std::lround(longSide * ratio))))
                      : QSize(std::max(1, int(std::lround(longSide / ratio))), longSide);
}

}  // namespace lark
