#include "quicklong/drawing_files.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "quicklong/drawing_picture.h"

namespace lark {

namespace {

constexpr int kPdfResolution = 1200;  // device pixels an inch
constexpr qreal kCentimetresAnInch = 2.54;
constexpr qreal kPngPixelsACentimetre = 40;
constexpr qreal kPngLongestSide = 8000;
constexpr int kPngUnsheetedSide = 1600;

}  // namespace

DrawingFileKind DrawingFileKindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) {
        return DrawingFileKind::Svg;
    }
    if (suffix == QLatin1String("pdf")) {
        return DrawingFileKind::Pdf;
    }
    if (suffix == QLatin1String("png")) {
        return DrawingFileKind::Png;
    }
    return DrawingFileKind::Unknown;
}

bool WriteDrawingPdf(const MxDrawing& drawing, const QString& path, const QString& title) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const bool sheet = drawing.sheet.named();
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Larkspire"));
        pdf.setResolution(kPdfResolution);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(sheet
                            ? QPageSize(QSizeF(drawing.sheet.width * 10, drawing.sheet.height * 10),
                                        QPageSize::Millimeter, title, QPageSize::ExactMatch)
                            : QPageSize(QPageSize::A4));
        if (!sheet) {
            pdf.setPageOrientation(QPageLayout::Landscape);
        }
        QPainter painter;
        if (!painter.begin(&pdf)) {
            return false;
        }
        const QRectF page(0, 0, pdf.width(), pdf.height());
        const QTransform transform =
            sheet ? SheetTransform(DrawingExtent(drawing), kPdfResolution / kCentimetresAnInch)
                  : FitTransform(DrawingExtent(drawing), page);
        PaintDrawing(painter, transform, drawing);
        if (!painter.end()) {
            return false;
        }
    }
    return file.commit();
}

bool WriteDrawingPng(const MxDrawing& drawing, const QString& path) {
    const QRectF extent = DrawingExtent(drawing);
    QSize size;
    QTransform transform;
    if (drawing.sheet.named()) {
        const qreal longer = std::max(extent.width(), extent.height());
        const qreal unit = std::min(kPngPixelsACentimetre, kPngLongestSide / longer);
        size = QSize(std::max(1, qRound(extent.width() * unit)),
                     std::max(1, qRound(extent.height() * unit)));
        transform = SheetTransform(extent, unit);
    } else {
        size = DrawingPictureSize(drawing, kPngUnsheetedSide);
        transform = FitTransform(extent, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintDrawing(painter, transform, drawing);
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

bool WriteDrawingFile(const MxDrawing& drawing, const QString& path, const QString& title) {
    // Every kind is saved by renaming a new file over the old one: a device, a pipe or a
    // folder of that name would be replaced by a plain file, so such a name is refused.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        return false;
    }
    switch (DrawingFileKindOf(path)) {
        case DrawingFileKind::Svg:
            return WriteDrawingSvg(drawing, path, title);
        case DrawingFileKind::Pdf:
            return WriteDrawingPdf(drawing, path, title);
        case DrawingFileKind::Png:
            return WriteDrawingPng(drawing, path);
        case DrawingFileKind::Unknown:
            break;
    }
    return false;
}

}  // namespace lark
