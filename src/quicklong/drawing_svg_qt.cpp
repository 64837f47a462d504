// The SVG file of a drawing, painted by Qt Svg's generator.

#include <QFile>
#include <QPainter>
#include <QSvgGenerator>

#include "quicklong/drawing_picture.h"

namespace lark {

bool WriteDrawingSvg(const MxDrawing& drawing, const QString& path, const QString& title,
                     int longSide) {
    const QSize size = DrawingPictureSize(drawing, longSide);
    {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly)) {
            return false;
        }
    }
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    PaintDrawing(painter, QRectF(QPointF(0, 0), size), drawing);
    return painter.end();
}

}  // namespace lark
