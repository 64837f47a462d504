/*
 * Paints a short horizontal sample of a line type's pen style on a transparent pixmap.
 */
#include "quicklong/line_type_images.h"

#include <QPainter>

namespace lark {

QPixmap LineTypePicture(int t) {
    static const Qt::PenStyle kStyles[kLineTypeCount] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                         Qt::DashDotLine};
    // The check guards the table index: type 1 reads entry 0 and type 4 entry 3.
    if (t < 1 || t > kLineTypeCount) {
        return {};
    }
    QPixmap picture(48, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2, kStyles[t - 1], Qt::FlatCap));
    painter.drawLine(2, 6, 46, 6);
    return picture;
}

}  // namespace lark
