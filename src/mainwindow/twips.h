/*
 * Converts lengths between twips and whole pixels, with separate factors for the two axes.
 */
#pragma once
// Twips (1/1440 inch) and pixels, through the logical resolution of the widget's screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "mainwindow/model/column_layout.h"

namespace lark {

constexpr int kTwipsPerInch = 1440;

inline int PixelsX(const QWidget* w, int twips) {
    return qRound(twips * w->logicalDpiX() / double(kTwipsPerInch));
}
inline int PixelsY(const QWidget* w, int twips) {
    return qRound(twips * w->logicalDpiY() / double(kTwipsPerInch));
}
// Rounding makes a round trip inexact: at 96 dpi, 100 twips become 7 pixels and those become 105
// twips.
inline int TwipsX(const QWidget* w, int pixels) {
    return qRound(pixels * double(kTwipsPerInch) / w->logicalDpiX());
}
inline int TwipsY(const QWidget* w, int pixels) {
    return qRound(pixels * double(kTwipsPerInch) / w->logicalDpiY());
}
// Sizes are rounded apart from positions, so a right edge can differ by a pixel from the converted
// sum.
inline QRect Pixels(const QWidget* w, const TwipsRect& r) {
    return QRect(PixelsX(w, r.left), PixelsY(w, r.top), PixelsX(w, r.width), PixelsY(w, r.height));
}

}  // namespace lark
