#include "help/help_topics.h"

#include <QWidget>

namespace lark {

namespace {

struct NamedPlace {
    const char* objectName;
    const char* place;  // a page for a window, an anchor for a pane or frame
};

constexpr NamedPlace kWindowPages[] = {
    {"frmLarkspire", "main-window.html"}, {"frmVars", "variables.html"},
    {"frmLong", "quicklong.html"},        {"frmLT", "quicklong.html"},
    {"frmElse", "quicklong.html"},        {"frmAbout", "about.html"},
};

// The anchors the guide's pages give their parts.
constexpr NamedPlace kAnchors[] = {
    {"Dir1", "folder-pane"},       {"Drive1", "folder-pane"}, {"inps", "source-files"},
    {"subs", "sections"},          {"ToRun", "run-list"},     {"Frame5", "reference"},
    {"Frame1", "ground"},          {"Frame6", "sheet"},       {"Frame3", "scales"},
    {"Frame4", "detail-points"},   {"Frame7", "datum"},       {"Frame2", "drawing-form"},
    {"Frame8", "further-strings"}, {"preview", "preview"},
};

template <size_t N>
const char* PlaceOf(const QWidget* widget, const NamedPlace (&places)[N]) {
    for (const NamedPlace& place : places) {
        if (widget->objectName() == QLatin1String(place.objectName)) {
            return place.place;
        }
    }
    return nullptr;
}

}  // namespace

HelpTopic TopicFor(const QWidget* focus) {
    HelpTopic topic{QStringLiteral("index.html"), {}};
    for (const QWidget* widget = focus; widget != nullptr; widget = widget->parentWidget()) {
        if (topic.anchor.isEmpty()) {
            if (const char* anchor = PlaceOf(widget, kAnchors)) {
                topic.anchor = QLatin1String(anchor);
            }
        }
        if (const char* page = PlaceOf(widget, kWindowPages)) {
            topic.page = QLatin1String(page);
            break;
        }
    }
    return topic;
}

}  // namespace lark
