#include "quicklong/drawing_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "quicklong/core/mx_colours.h"

namespace lark {

namespace {

constexpr qreal kMarginShare = 0.03;  // of the area, on every side
// Texts are laid out in a font of this pixel size and scaled to their height, so that a
// small text keeps its shape where a whole pixel size would round it.
constexpr qreal kLayoutFontSize = 100;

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

// How far the anchor lies along the text (0 left, 0.5 centre, 1 right) and above its
// baseline in capital heights (0 baseline, 0.5 middle, 1 top).
qreal AlongShare(const std::string& alignment) {
    const char h = alignment.size() == 2 ? alignment[1] : 'L';
    return h == 'C' ? 0.5 : h == 'R' ? 1 : 0;
}

qreal UpShare(const std::string& alignment) {
    const char v = alignment.empty() ? 'B' : alignment[0];
    return v == 'M' ? 0.5 : v == 'T' ? 1 : 0;
}

qreal UniformScale(const QTransform& transform) {
    return std::sqrt(std::abs(transform.determinant()));
}

}  // namespace

// Drawing units to the area: uniform scale, y turned upwards, the extent centred.
QTransform FitTransform(const QRectF& extent, const QRectF& area) {
    const QRectF inner = area.adjusted(area.width() * kMarginShare, area.height() * kMarginShare,
                                       -area.width() * kMarginShare, -area.height() * kMarginShare);
    // A flat or upright line has no height or width; the tiny minimum avoids a division by zero
    // and lets the other direction set the scale.
    const qreal width = std::max(extent.width(), 1e-9);
    const qreal height = std::max(extent.height(), 1e-9);
    qreal scale = std::min(inner.width() / width, inner.height() / height);
    // When all lines fall on one point neither direction gives a usable scale, so 1 replaces the
    // huge quotient.
    if (extent.width() == 0 && extent.height() == 0) {
        scale = 1;
    }
    const QPointF centre = extent.center();
    QTransform transform;
    // Qt applies the last call first: a point is moved so that the extent's centre is the origin,
    // then scaled and flipped, then moved to the centre of the area. With an extent of 100 by 50
    // from the origin and an area of 200 by 200, the scale is min(188/100, 188/50) = 1.88 and (0,
    // 0) lands on (6, 147).
    transform.translate(inner.center().x(), inner.center().y());
    transform.scale(scale, -scale);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QTransform SheetTransform(const QRectF& extent, qreal unit) {
    QTransform transform;
    transform.scale(unit, -unit);
    transform.translate(-extent.left(), -extent.bottom());
    return transform;
}

QRectF DrawingExtent(const MxDrawing& drawing) {
    if (drawing.sheet.named()) {
        return QRectF(0, 0, drawing.sheet.width, drawing.sheet.height);
    }
    std::vector<QPointF> points;
    for (const MxDrawingLine& line : drawing.lines) {
        points.emplace_back(line.x1, line.y1);
        points.emplace_back(line.x2, line.y2);
    }
    for (const MxDrawingText& text : drawing.texts) {
        points.emplace_back(text.x, text.y);
    }
    if (points.empty()) {
        return {};
    }
    qreal left = points[0].x(), right = left, bottom = points[0].y(), top = bottom;
    for (const QPointF& point : points) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        bottom = std::min(bottom, point.y());
        top = std::max(top, point.y());
    }
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

QColor DrawingColour(double colour) {
    const int64_t rgb = MxColourRgb(std::llround(colour));
    return QColor(RgbRed(rgb), RgbGreen(rgb), RgbBlue(rgb));
}

QPen DrawingPen(const MxDrawingLine& line, qreal width) {
    QPen pen(DrawingColour(line.colour), width, PenStyleOf(line.style));
    pen.setCosmetic(true);  // the width stays in pixels whatever the drawing's scale
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QFont DrawingFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(kLayoutFontSize));
    return font;
}

PlacedText PlaceText(const MxDrawingText& text, const QTransform& transform) {
    const QFontMetricsF metrics(DrawingFont());
    const qreal capHeight = metrics.capHeight() > 0 ? metrics.capHeight() : kLayoutFontSize * 0.7;
    PlacedText placed;
    // The height names the capital letters, so the font is that much larger.
    const qreal scale = text.height * UniformScale(transform) / capHeight;
    placed.fontSize = kLayoutFontSize * scale;
    placed.width = metrics.horizontalAdvance(QString::fromStdString(text.text)) * scale;
    placed.angle = -text.angle;
    const QPointF offset(-placed.width * AlongShare(text.alignment),
                         capHeight * scale * UpShare(text.alignment));
    placed.start =
        transform.map(QPointF(text.x, text.y)) + QTransform().rotate(placed.angle).map(offset);
    return placed;
}

MxDrawing DrawingForPicture(MxDrawing drawing, const QtText& text) {
    for (MxDrawingText& element : drawing.texts) {
        element.text = text.toQt(element.text).toStdString();
    }
    return drawing;
}

void PaintDrawing(QPainter& painter, const QTransform& transform, const MxDrawing& drawing) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const MxDrawingLine& line : drawing.lines) {
        painter.setPen(DrawingPen(line, kDrawingLineWidth));
        painter.drawLine(transform.map(QPointF(line.x1, line.y1)),
                         transform.map(QPointF(line.x2, line.y2)));
    }
    painter.setFont(DrawingFont());
    for (const MxDrawingText& text : drawing.texts) {
        const PlacedText placed = PlaceText(text, transform);
        painter.save();
        painter.setPen(DrawingColour(text.colour));
        painter.translate(placed.start);
        painter.rotate(placed.angle);
        painter.scale(placed.fontSize / kLayoutFontSize, placed.fontSize / kLayoutFontSize);
        painter.drawText(QPointF(0, 0), QString::fromStdString(text.text));
        painter.restore();
    }
    painter.restore();
}

void PaintDrawing(QPainter& painter, const QRectF& area, const MxDrawing& drawing) {
    if (drawing.lines.empty() && drawing.texts.empty()) {
        return;
    }
    PaintDrawing(painter, FitTransform(DrawingExtent(drawing), area), drawing);
}

QSize DrawingPictureSize(const MxDrawing& drawing, int longSide) {
    const QRectF extent = DrawingExtent(drawing);
    const qreal ratio = extent.isEmpty() || extent.width() == 0
                            ? 1
                            : std::clamp(extent.height() / extent.width(), 0.05, 20.0);
    return ratio <= 1 ? QSize(longSide, std::max(1, int(std::lround(longSide * ratio))))
                      : QSize(std::max(1, int(std::lround(longSide / ratio))), longSide);
}

}  // namespace lark
