/*
 * Turns mouse drags on a strip into dragged signals and paints its grip. The strip does not move
 * itself; whoever receives the signal has to do that.
 */
#include "mainwindow/splitter_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace lark {

SplitterImage::SplitterImage(int number, QWidget* parent) : QWidget(parent), number_(number) {
    setObjectName(QStringLiteral("img%1").arg(number));
    setCursor(Qt::SplitHCursor);
}

void SplitterImage::mousePressEvent(QMouseEvent* event) {
    // Pressing another button during a drag ends it.
    drag_ = event->button() == Qt::LeftButton;
}

void SplitterImage::mouseMoveEvent(QMouseEvent* event) {
    if (drag_) {
        // Qt keeps sending moves to the pressed widget, so x can be negative or larger than the
        // width.
        emit dragged(number_, qRound(event->position().x()));
    }
}

void SplitterImage::mouseReleaseEvent(QMouseEvent*) {
    drag_ = false;
}

void SplitterImage::paintEvent(QPaintEvent*) {
    // A few grip dots in the middle show where the columns can be pulled apart.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Mid));
    const qreal x = width() / 2.0;
    const qreal y = height() / 2.0;
    for (int i = -2; i <= 2; ++i) {
        painter.drawEllipse(QPointF(x, y + i * 5), 1.2, 1.2);
    }
}

}  // namespace lark
