#include "app/console_text.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

#include "foundation/code_page.h"

namespace lark {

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

}  // namespace lark
