#pragma once
// The pictures of the four line types of the grid of further strings: 1 solid, 2 dashes,
// 3 dots, 4 dashes and dots, the styles the macro module draws them in.

#include <QPixmap>

namespace lark {

constexpr int kLineTypeCount = 4;

// The picture of line type t; a null pixmap for a type without a picture.
QPixmap LineTypePicture(int t);

}  // namespace lark
