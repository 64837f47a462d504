#pragma once
// The picture of a drawing of the MX project: its lines in their pens' colours and styles
// and its texts, as Qt paints them into the long-section window's preview, an SVG, a PDF
// or a PNG file.

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <vector>

#include "hosts/mx_engine.h"
#include "qt_common/qt_text.h"

class QPainter;

namespace lark {

// The width of a drawing's lines, in pixels of the picture.
inline constexpr qreal kDrawingLineWidth = 1.2;

// The rectangle the drawing covers (in drawing units, y upwards): its sheet when it names
// one, else its lines and the points its texts stand at; empty for an empty drawing.
QRectF DrawingExtent(const MxDrawing& drawing);

// Drawing units to `area`: a uniform scale, y turned upwards, `extent` centred with a
// margin on every side.
QTransform FitTransform(const QRectF& extent, const QRectF& area);

// Drawing units to a page of `pageSize` device pixels that shows `extent` exactly, edge
// to edge: `unit` device pixels per drawing unit, y turned upwards.
QTransform SheetTransform(const QRectF& extent, qreal unit);

// The pixel size of the picture of the drawing whose longer side is `longSide`.
QSize DrawingPictureSize(const MxDrawing& drawing, int longSide);

// The pen of a line: the colour of its colour number, its style ("dash", "dot",
// "dashdot"; anything else is solid) and `width` (in the painter's device pixels).
QPen DrawingPen(const MxDrawingLine& line, qreal width);
// The colour of a colour number.
QColor DrawingColour(double colour);

// The font texts are written in, and where a text lands on the picture: its baseline
// starts at `start`, turned by `angle` degrees clockwise (as the device's y runs
// downwards), in the font at `fontSize` pixels; `width` is its advance.
QFont DrawingFont();
struct PlacedText {
    QPointF start;
    qreal angle = 0;
    qreal fontSize = 0;
    qreal width = 0;
};
PlacedText PlaceText(const MxDrawingText& text, const QTransform& transform);

// The drawing with its texts turned from the session's code page into UTF-8, which the
// picture code reads them as.
MxDrawing DrawingForPicture(MxDrawing drawing, const QtText& text);

// Paints the drawing through `transform` (drawing units to the painter's device).
void PaintDrawing(QPainter& painter, const QTransform& transform, const MxDrawing& drawing);
// Paints it into `area`, scaled to fit it with its proportions kept and with y upwards;
// nothing for an empty drawing.
void PaintDrawing(QPainter& painter, const QRectF& area, const MxDrawing& drawing);

// Writes the picture as an SVG file whose longer side is `longSide` pixels, on a white
// ground; false when the file could not be written. Qt Svg writes it where it is there
// (drawing_svg_qt.cpp), WritePlainDrawingSvg where it is not (drawing_svg_plain.cpp).
bool WriteDrawingSvg(const MxDrawing& drawing, const QString& path, const QString& title,
                     int longSide = 1600);

// The same file written element by element with no more than Qt Gui (a line element for
// each line, a text element for each text); the file is replaced whole or not at all.
bool WritePlainDrawingSvg(const MxDrawing& drawing, const QString& path, const QString& title,
                          int longSide = 1600);

}  // namespace lark
