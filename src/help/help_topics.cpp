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
    {"Dir1", "sources"},   {"Drive1", "sources"}, {"inps", "sources"},  {"subs", "sources"},
    {"ToRun", "run-list"}, {"Frame5", "fields"},  {"Frame1", "fields"}, {"Frame6", "fields"},
    {"Frame3", "fields"},  {"Frame4", "fields"},  {"Frame7", "fields"}, {"Frame2", "fields"},
    {"Frame8", "fields"},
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
