#pragma once
// Texts at the boundary of the long-section windows: the core's code-page bytes and the
// window system's Unicode, and the language texts.

#include <QString>
#include <string>

#include "foundation/session.h"

namespace lark {

class QlText {
  public:
    explicit QlText(const Session& session) : session_(session) {}

    QString toQt(const std::string& text) const;
    std::string fromQt(const QString& text) const;
    // A language text ("Section.key"), with "%1" filled in when given.
    QString text(const char* sectionDotKey, const std::string& first = {}) const;

    static QString fromPath(const std::string& path);
    static std::string toPath(const QString& path);

  private:
    const Session& session_;
};

}  // namespace lark
