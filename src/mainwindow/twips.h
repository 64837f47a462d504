#pragma once
// Twips (1/1440 inch) and pixels, through the logical resolution of the widget's screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "mainwindow/model/column_layout.h"

namespace lark {

constexpr int kTwipsPerInch = 1440;

inline int pixelsX(const QWidget* w, int twips) {
    return qRound(twips * w->logicalDpiX() / double(kTwipsPerInch));
}
inline int pixelsY(const QWidget* w, int twips) {
    return qRound(twips * w->logicalDpiY() / double(kTwipsPerInch));
}
inline int twipsX(const QWidget* w, int pixels) {
    return qRound(pixels * double(kTwipsPerInch) / w->logicalDpiX());
}
inline int twipsY(const QWidget* w, int pixels) {
    return qRound(pixels * double(kTwipsPerInch) / w->logicalDpiY());
}
inline QRect pixels(const QWidget* w, const TwipsRect& r) {
    return QRect(pixelsX(w, r.left), pixelsY(w, r.top), pixelsX(w, r.width), pixelsY(w, r.height));
}

}  // namespace lark
