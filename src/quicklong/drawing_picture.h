#pragma once
// The picture of a drawing of the MX project: its lines in their pens' colours and styles,
// as Qt paints them into the long-section window's preview or into an SVG file.

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <vector>

#include "hosts/mx_engine.h"

class QPainter;

namespace lark {

// The width of a drawing's lines, in pixels of the picture.
inline constexpr qreal kDrawingLineWidth = 1.2;

// The rectangle the lines cover (in drawing units, y upwards); empty for no lines.
QRectF DrawingExtent(const std::vector<MxDrawingLine>& lines);

// Drawing units to `area`: a uniform scale, y turned upwards, `extent` centred with a
// margin on every side.
QTransform FitTransform(const QRectF& extent, const QRectF& area);

// The pixel size of the picture of `lines` whose longer side is `longSide`.
QSize DrawingPictureSize(const std::vector<MxDrawingLine>& lines, int longSide);

// The pen of a line: the colour of its colour number, its style ("dash", "dot",
// "dashdot"; anything else is solid) and `width` (in the painter's device pixels).
QPen DrawingPen(const MxDrawingLine& line, qreal width);

// Paints the lines into `area`, scaled to fit it with their proportions kept and with y
// upwards; nothing for no lines.
void PaintDrawing(QPainter& painter, const QRectF& area, const std::vector<MxDrawingLine>& lines);

// Writes the picture as an SVG file whose longer side is `longSide` pixels, on a white
// ground; false when the file could not be written. Qt Svg writes it where it is there
// (drawing_svg_qt.cpp), WritePlainDrawingSvg where it is not (drawing_svg_plain.cpp).
bool WriteDrawingSvg(const std::vector<MxDrawingLine>& lines, const QString& path,
                     const QString& title, int longSide = 1600);

// The same file written line by line with no more than Qt Gui (a line element for each
// line); the file is replaced whole or not at all.
bool WritePlainDrawingSvg(const std::vector<MxDrawingLine>& lines, const QString& path,
                          const QString& title, int longSide = 1600);

}  // namespace lark
