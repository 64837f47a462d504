#pragma once
// A drawing written to a file whose suffix chooses the kind: an SVG picture, a PDF page at
// the drawing's sheet size (1 cm of the drawing is 1 cm on paper, so a long section keeps
// its scales) or a PNG image of the sheet for a quick look.

#include <QString>

#include "hosts/mx_engine.h"

namespace lark {

enum class DrawingFileKind { Svg, Pdf, Png, Unknown };

// By the path's suffix, in any case: .svg, .pdf, .png.
DrawingFileKind DrawingFileKindOf(const QString& path);

// A drawing without a sheet goes on a landscape A4 page, scaled to fit it.
bool WriteDrawingPdf(const MxDrawing& drawing, const QString& path, const QString& title);
// The sheet at 40 pixels a centimetre (fewer for a sheet longer than 8000 pixels); a
// drawing without a sheet 1600 pixels along its longer side.
bool WriteDrawingPng(const MxDrawing& drawing, const QString& path);

// The file of the kind its suffix names; false for another suffix or when the file could
// not be written. Every kind replaces the file whole or leaves it as it was.
bool WriteDrawingFile(const MxDrawing& drawing, const QString& path, const QString& title);

}  // namespace lark
