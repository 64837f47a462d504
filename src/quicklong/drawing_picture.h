#pragma once
// The picture of a drawing of the MX project: its lines in their pens' colours and styles,
// as Qt paints them into the long-section window's preview or into an SVG file.

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QString>
#include <vector>

#include "hosts/mx_engine.h"

class QPainter;

namespace lark {

// The rectangle the lines cover (in drawing units, y upwards); empty for no lines.
QRectF DrawingExtent(const std::vector<MxDrawingLine>& lines);

// The pen of a line: the colour of its colour number, its style ("dash", "dot",
// "dashdot"; anything else is solid) and `width` (in the painter's device pixels).
QPen DrawingPen(const MxDrawingLine& line, qreal width);

// Paints the lines into `area`, scaled to fit it with their proportions kept and with y
// upwards; nothing for no lines.
void PaintDrawing(QPainter& painter, const QRectF& area, const std::vector<MxDrawingLine>& lines);

// Writes the picture as an SVG file whose longer side is `longSide` pixels, on a white
// ground; false when the file could not be written.
bool WriteDrawingSvg(const std::vector<MxDrawingLine>& lines, const QString& path,
                     const QString& title, int longSide = 1600);

}  // namespace lark
