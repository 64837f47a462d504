// The SVG file of a drawing, written element by element: the same picture as the
// preview's, with the same size, colours, dashes and texts, for a build without Qt Svg (the
// Windows build).

#include <QPen>
#include <QSaveFile>
#include <QTextStream>

#include "quicklong/drawing_picture.h"

namespace lark {

namespace {

QString Number(qreal value) {
    return QString::number(value, 'f', 2);
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The pen's dashes in pixels, as stroke-dasharray gives them; "" for a solid line.
QString DashArray(const QPen& pen) {
    if (pen.style() == Qt::SolidLine) {
        return {};
    }
    QStringList lengths;
    for (const qreal length : pen.dashPattern()) {
        lengths << Number(length * pen.widthF());
    }
    return lengths.join(QLatin1Char(','));
}

void WriteLine(QTextStream& out, const QTransform& transform, const MxDrawingLine& line) {
    const QPen pen = DrawingPen(line, kDrawingLineWidth);
    const QPointF from = transform.map(QPointF(line.x1, line.y1));
    const QPointF to = transform.map(QPointF(line.x2, line.y2));
    out << "<line x1=\"" << Number(from.x()) << "\" y1=\"" << Number(from.y()) << "\" x2=\""
        << Number(to.x()) << "\" y2=\"" << Number(to.y()) << "\" stroke=\"" << pen.color().name()
        << "\" stroke-width=\"" << Number(pen.widthF()) << "\"";
    const QString dashes = DashArray(pen);
    if (!dashes.isEmpty()) {
        out << " stroke-dasharray=\"" << dashes << "\"";
    }
    out << "/>\n";
}

void WriteText(QTextStream& out, const QTransform& transform, const MxDrawingText& text) {
    const PlacedText placed = PlaceText(text, transform);
    out << "<text x=\"" << Number(placed.start.x()) << "\" y=\"" << Number(placed.start.y())
        << "\" font-size=\"" << Number(placed.fontSize) << "\" fill=\""
        << DrawingColour(text.colour).name() << "\"";
    if (placed.angle != 0) {
        out << " transform=\"rotate(" << Number(placed.angle) << ' ' << Number(placed.start.x())
            << ' ' << Number(placed.start.y()) << ")\"";
    }
    out << ">" << Escaped(QString::fromStdString(text.text)) << "</text>\n";
}

}  // namespace

bool WritePlainDrawingSvg(const MxDrawing& drawing, const QString& path, const QString& title,
                          int longSide) {
    const QSize size = DrawingPictureSize(drawing, longSide);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QTextStream out(&file);
    out.setEncoding(QStringConverter::Utf8);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << size.width()
        << "\" height=\"" << size.height() << "\" viewBox=\"0 0 " << size.width() << ' '
        << size.height() << "\">\n"
        << "<title>" << Escaped(title) << "</title>\n"
        << "<rect width=\"" << size.width() << "\" height=\"" << size.height()
        << "\" fill=\"#ffffff\"/>\n"
        << "<g fill=\"none\" stroke-linecap=\"butt\">\n";
    const QTransform transform =
        FitTransform(DrawingExtent(drawing), QRectF(QPointF(0, 0), QSizeF(size)));
    for (const MxDrawingLine& line : drawing.lines) {
        WriteLine(out, transform, line);
    }
    out << "</g>\n<g font-family=\"" << Escaped(DrawingFont().family())
        << ", sans-serif\" stroke=\"none\">\n";
    for (const MxDrawingText& text : drawing.texts) {
        WriteText(out, transform, text);
    }
    out << "</g>\n</svg>\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}

}  // namespace lark
