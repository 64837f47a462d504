#include "app/console_text.h"

#ifdef _WIN32
#include <windows.h>

#include "foundation/windows_code_page.h"
#else
#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "app/console_transliteration.h"
#include "foundation/code_page.h"
#endif

namespace lark {

std::string ProgramMessage(const std::string& message) {
    return "larkspire: " + message;
}

#ifdef _WIN32
bool ConsoleIsUtf8() {
    return ::GetConsoleCP() == CP_UTF8;
}

// The console shows its own output code page; a text written to a file or a pipe keeps
// the bytes of the code page, as the files of the program do.
ConsoleConverter::ConsoleConverter(const std::string& codepage) : codepage_(codepage) {
    DWORD mode = 0;
    converts_ = ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
    consoleCodePage_ = converts_ ? ::GetConsoleOutputCP() : 0;
}

std::string ConsoleConverter::operator()(const std::string& text) const {
    return converts_ ? ConvertCodePage(text, CodePageNumber(codepage_), consoleCodePage_) : text;
}
#else
bool ConsoleIsUtf8() {
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, previous.c_str());
    return utf8;
}

ConsoleConverter::ConsoleConverter(const std::string& codepage)
    : codepage_(codepage), converts_(ConsoleIsUtf8()) {}

std::string ConsoleConverter::operator()(const std::string& text) const {
    return converts_ ? CodePageToUtf8(text, codepage_) : text;
}
#endif

#ifdef _WIN32
std::string ForConsole(const std::string& text, const std::string& codepage) {
    return ConsoleConverter(codepage)(text);
}
#else
// The terminal's character set is the one of LC_CTYPE; one without the code page's
// letters gets them as plain letters rather than bytes it would show as garbage.
std::string ForConsole(const std::string& text, const std::string& codepage) {
    const std::string utf8 = CodePageToUtf8(text, codepage);
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    const std::string charset = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, previous.c_str());
    return charset == "UTF-8" ? utf8 : Utf8ForCharset(utf8, charset);
}
#endif

}  // namespace lark
