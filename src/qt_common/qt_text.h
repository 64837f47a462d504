#pragma once
// Texts at the window boundary. Inside, every text is bytes of the session's code page
// (language texts, section labels, run messages); file names are bytes of the file
// system, which on Linux is UTF-8. The window converts both here and nowhere else.

#include <QString>
#include <string>

namespace lark {

struct Session;

class QtText {
  public:
    explicit QtText(const Session& session);

    // A text of the code page, and back.
    QString toQt(const std::string& text) const;
    std::string fromQt(const QString& text) const;

    // A language text ("Section.key"), with "%1" filled in when given.
    QString text(const char* sectionDotKey) const;
    QString text(const char* sectionDotKey, const std::string& first) const;
    QString text(const char* sectionDotKey, const std::string& first,
                 const std::string& second) const;
    // The language text, or `fallback` when the language file has none.
    QString textOr(const char* sectionDotKey, const char* fallback) const;

    // A path as the file system spells it, and back.
    static QString fromPath(const std::string& path);
    static std::string toPath(const QString& path);

  private:
    const Session& session_;
};

}  // namespace lark
