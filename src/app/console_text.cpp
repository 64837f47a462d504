#include "app/console_text.h"

#include <iconv.h>
#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace lark {

namespace {

bool ConsoleIsUtf8() {
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "");
    const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    std::setlocale(LC_CTYPE, previous.c_str());
    return utf8;
}

}  // namespace

std::string ForConsole(const std::string& text, const std::string& codepage) {
    if (!ConsoleIsUtf8()) {
        return text;
    }
    iconv_t converter = iconv_open("UTF-8", codepage.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return text;
    }
    std::string input = text;
    std::string output(text.size() * 4 + 4, '\0');
    char* in = input.data();
    size_t inLeft = input.size();
    char* out = output.data();
    size_t outLeft = output.size();
    const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) {
        return text;
    }
    output.resize(output.size() - outLeft);
    return output;
}

}  // namespace lark
