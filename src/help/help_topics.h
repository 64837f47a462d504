#pragma once
// Which page of the guide, and which part of it, F1 shows for the control that has the
// focus: the page of its window, at the anchor of the nearest pane or frame around it
// that the guide names.

#include <QString>

class QWidget;

namespace lark {

struct HelpTopic {
    QString page;    // a file name of the guide's folder
    QString anchor;  // "" for the page's top
};

HelpTopic TopicFor(const QWidget* focus);

}  // namespace lark
