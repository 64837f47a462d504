/*
 * Builds the status bar from labels that report clicks by key. Each StatusPanel emits clicked, and
 * StatusPanels passes it on as panelClicked for all five panels, so the receiver has to pick the
 * keys it acts on. A click changes neither bevel nor picture; the owner sets those through
 * panel().
 */
#include "mainwindow/status_panels.h"

#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>

namespace lark {

StatusPanel::StatusPanel(const QString& key, QWidget* parent) : QLabel(parent), key_(key) {
    setObjectName(key);
    setFrameShape(QFrame::Panel);
    setMargin(1);
    // Going through the setter gives the frame the shadow that matches bevel_.
    setBevel(2);
}

void StatusPanel::setBevel(int bevel) {
    bevel_ = bevel;
    setFrameShadow(bevel == 1 ? QFrame::Sunken : QFrame::Raised);
}

void StatusPanel::setPicture(const QString& pictureKey) {
    pictureKey_ = pictureKey;
    setPixmap(QPixmap(QStringLiteral(":/icons/%1.png").arg(pictureKey)));
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    // The release reaches the pressed panel even when the pointer has left it, so dragging off the
    // panel cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(key_);
    }
    QLabel::mouseReleaseEvent(event);
}

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(true);
    for (const char* key : {"excl", "dir", "saveone", "savesep", "stat"}) {
        auto* panel = new StatusPanel(QString::fromLatin1(key), this);
        panels_[panel->key()] = panel;
        connect(panel, &StatusPanel::clicked, this, &StatusPanels::panelClicked);
    }
    // The folder panel takes the free width; the pictures keep their own.
    panel("excl")->setFrameShape(QFrame::NoFrame);
    panel("dir")->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long folder name is cut at the panel's edge instead of widening the status bar.
    panel("dir")->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panel("dir")->setMinimumWidth(80);
    panel("stat")->setFixedWidth(160);
    for (const char* key : {"saveone", "savesep"}) {
        panel(key)->setCursor(Qt::PointingHandCursor);
    }
    // The order of these calls sets the order on screen; the map sorts its keys differently.
    addWidget(panel("excl"));
    addWidget(panel("dir"), 1);
    addWidget(panel("saveone"));
    addWidget(panel("savesep"));
    addWidget(panel("stat"));
}

// Measures with the panel's present font, so a later font change needs another call.
void StatusPanels::fitStatusTexts(const QStringList& texts) {
    StatusPanel* stat = panel("stat");
    const QFontMetrics metrics(stat->font());
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // Frame and margin count on both sides, plus one average character to spare: frame 1, margin 1
    // and a character of 7 add 11 pixels.
    const int frame = 2 * (stat->frameWidth() + stat->margin()) + metrics.averageCharWidth();
    stat->setFixedWidth(std::max(widest + frame, 80));
}

// Null for an unknown key. The constructor uses the result untested, so its keys must match those
// of its loop.
StatusPanel* StatusPanels::panel(const QString& key) const {
    const auto found = panels_.find(key);
    return found == panels_.end() ? nullptr : found->second;
}

}  // namespace lark
