#include "qt_common/qt_text.h"

#include <QDir>
#include <QFile>

#include "foundation/code_page.h"
#include "foundation/session.h"

namespace lark {

// Holds a reference, so the session must outlive this object; its code page is read anew at each
// conversion.
QtText::QtText(const Session& session) : session_(session) {}

QString QtText::toQt(const std::string& text) const {
    return QString::fromStdString(CodePageToUtf8(text, session_.codepage));
}

std::string QtText::fromQt(const QString& text) const {
    return Utf8ToCodePage(text.toStdString(), session_.codepage);
}

QString QtText::text(const char* sectionDotKey) const {
    return toQt(session_.texts.text(sectionDotKey));
}

QString QtText::text(const char* sectionDotKey, const std::string& first) const {
    return toQt(session_.texts.text(sectionDotKey, first));
}

QString QtText::text(const char* sectionDotKey, const std::string& first,
                     const std::string& second) const {
    return toQt(session_.texts.text(sectionDotKey, first, second));
}

QString QtText::textOr(const char* sectionDotKey, const char* fallback) const {
    const std::string value = session_.texts.text(sectionDotKey);
    // The fallback is taken as UTF-8 and so bypasses the code page.
    return value.empty() ? QString::fromUtf8(fallback) : toQt(value);
}

QString QtText::fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string QtText::toPath(const QString& path) {
    // Qt's paths have "/" on Windows too; the core's, as Windows shows them, "\".
    return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

}  // namespace lark
