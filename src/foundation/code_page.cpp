#include "foundation/code_page.h"

#ifdef _WIN32
#include "foundation/windows_code_page.h"

namespace lark {

std::string CodePageToUtf8(const std::string& text, const std::string& codepage) {
    return ConvertCodePage(text, CodePageNumber(codepage), CodePageNumber("UTF-8"));
}

std::string Utf8ToCodePage(const std::string& text, const std::string& codepage) {
    return ConvertCodePage(text, CodePageNumber("UTF-8"), CodePageNumber(codepage));
}

}  // namespace lark

#else
#include <iconv.h>

#include <cerrno>
#include <string_view>

namespace lark {

namespace {

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Converts with iconv; a byte sequence it cannot take becomes `replacement` and is skipped,
// so that one odd character never loses the rest of a text. An unknown code page leaves
// the text as it is.
std::string Convert(const std::string& text, const std::string& from, const std::string& to,
                    bool fromUtf8, std::string_view replacement) {
    iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return text;
    }
    std::string input = text;
    std::string output;
    char* in = input.data();
    size_t inLeft = input.size();
    char buffer[1024];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        output.append(buffer, out - buffer);
        if (result == static_cast<size_t>(-1) && errno != E2BIG) {
            output += replacement;
            do {
                ++in;
                --inLeft;
            } while (fromUtf8 && inLeft > 0 && IsUtf8Continuation(*in));
        }
    }
    iconv_close(converter);
    return output;
}

}  // namespace

std::string CodePageToUtf8(const std::string& text, const std::string& codepage) {
    return Convert(text, codepage, "UTF-8", false, kReplacementCharacter);
}

std::string Utf8ToCodePage(const std::string& text, const std::string& codepage) {
    return Convert(text, "UTF-8", codepage + "//TRANSLIT", true, "?");
}

}  // namespace lark

#endif
