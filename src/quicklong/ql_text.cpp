/*
 * Converts text between the session's code page and Qt's Unicode strings, while paths go through
 * QFile's own file-name encoding. The code page is read from the session at each call, so a change
 * there applies from the next conversion.
 */
#include "quicklong/ql_text.h"

#include <QFile>

#include "mainwindow/model/code_page.h"

namespace lark {

QString QlText::toQt(const std::string& text) const {
    return QString::fromStdString(CodePageToUtf8(text, session_.codepage));
}

std::string QlText::fromQt(const QString& text) const {
    return Utf8ToCodePage(text.toStdString(), session_.codepage);
}

QString QlText::text(const char* sectionDotKey, const std::string& first) const {
    return toQt(session_.texts.text(sectionDotKey, first));
}

QString QlText::fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string QlText::toPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace lark
