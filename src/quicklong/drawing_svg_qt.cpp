// The SVG file of a drawing, painted by Qt Svg's generator.

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "quicklong/drawing_picture.h"

namespace lark {

bool WriteDrawingSvg(const MxDrawing& drawing, const QString& path, const QString& title,
                     int longSide) {
    const QSize size = DrawingPictureSize(drawing, longSide);
    // Painted into memory first: the generator does not tell when a write to its file
    // fails, the saved file does, and a half-written picture never takes the old one's place.
    QBuffer painted;
    painted.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&painted);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    PaintDrawing(painter, QRectF(QPointF(0, 0), size), drawing);
    if (!painter.end()) {
        return false;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(painted.data()) == painted.data().size() &&
           file.commit();
}

}  // namespace lark
