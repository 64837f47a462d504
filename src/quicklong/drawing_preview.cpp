#include "quicklong/drawing_preview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "quicklong/drawing_picture.h"

namespace lark {

namespace {

constexpr qreal kMinZoom = 0.25;
constexpr qreal kMaxZoom = 400;
constexpr qreal kWheelStep = 1.25;  // one notch of the wheel
constexpr int kInset = 4;           // the sheet's white border inside the frame

}  // namespace

DrawingPreview::DrawingPreview(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::OpenHandCursor);
    fitButton_ = new QToolButton(this);
    fitButton_->setObjectName(QStringLiteral("cmdFit"));
    fitButton_->setAutoRaise(false);
    fitButton_->setCursor(Qt::ArrowCursor);
    connect(fitButton_, &QToolButton::clicked, this, &DrawingPreview::fit);
    placeFitButton();
}

void DrawingPreview::setDrawing(MxDrawing drawing) {
    drawing_ = std::move(drawing);
    fit();
}

void DrawingPreview::setFitTexts(const QString& caption, const QString& tooltip) {
    fitButton_->setText(caption);
    fitButton_->setToolTip(tooltip);
    fitButton_->adjustSize();
    placeFitButton();
}

void DrawingPreview::fit() {
    zoom_ = 1;
    pan_ = {};
    update();
}

void DrawingPreview::zoomAt(QPointF at, qreal factor) {
    const qreal zoom = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
    const qreal applied = zoom / zoom_;
    // The point under `at` stays: at = pan + zoom * p before and after.
    pan_ = at - (at - pan_) * applied;
    zoom_ = zoom;
    update();
}

QTransform DrawingPreview::viewTransform() const {
    const QRectF area = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    const QTransform fitted = FitTransform(DrawingExtent(drawing_), area);
    return fitted * QTransform(zoom_, 0, 0, zoom_, pan_.x(), pan_.y());
}

void DrawingPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!drawing_.lines.empty() || !drawing_.texts.empty()) {
        painter.save();
        painter.setClipRect(rect().adjusted(1, 1, -1, -1));
        PaintDrawing(painter, viewTransform(), drawing_);
        painter.restore();
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DrawingPreview::resizeEvent(QResizeEvent*) {
    placeFitButton();
}

void DrawingPreview::wheelEvent(QWheelEvent* event) {
    const qreal notches = event->angleDelta().y() / 120.0;
    if (notches != 0) {
        zoomAt(event->position(), std::pow(kWheelStep, notches));
    }
    event->accept();
}

void DrawingPreview::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void DrawingPreview::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        pan_ += event->position() - dragFrom_;
        dragFrom_ = event->position();
        update();
    }
}

void DrawingPreview::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        setCursor(Qt::OpenHandCursor);
    }
}

void DrawingPreview::placeFitButton() {
    const QSize size = fitButton_->sizeHint();
    fitButton_->setGeometry(width() - size.width() - 2 * kInset, 2 * kInset, size.width(),
                            size.height());
}

}  // namespace lark
