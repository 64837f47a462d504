#include "app/console_text.h"

#ifdef _WIN32
#include <windows.h>

#include "foundation/windows_code_page.h"
#else
#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "foundation/code_page.h"
#endif

namespace lark {

#ifdef _WIN32
bool ConsoleIsUtf8() {
    return ::GetConsoleCP() == CP_UTF8;
}

// The console shows its own output code page; a text written to a file or a pipe keeps
// the bytes of the code page, as the files of the program do.
std::string ForConsole(const std::string& text, const std::string& codepage) {
    DWORD mode = 0;
    if (!::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode)) {
        return text;
    }
    return ConvertCodePage(text, CodePageNumber(codepage), ::GetConsoleOutputCP());
}
#else
bool ConsoleIsUtf8() {
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, previous.c_str());
    return utf8;
}

std::string ForConsole(const std::string& text, const std::string& codepage) {
    return ConsoleIsUtf8() ? CodePageToUtf8(text, codepage) : text;
}
#endif

}  // namespace lark
