// The SVG file of a drawing in a build without Qt Svg: our own writer's.

#include "quicklong/drawing_picture.h"

namespace lark {

bool WriteDrawingSvg(const MxDrawing& drawing, const QString& path, const QString& title,
                     int longSide) {
    return WritePlainDrawingSvg(drawing, path, title, longSide);
}

}  // namespace lark
