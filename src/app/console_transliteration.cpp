#include "app/console_transliteration.h"

#ifndef _WIN32
#include <iconv.h>
#endif

#include <string_view>

namespace lark {

namespace {

// U+00C0 to U+017F, the accented Latin letters, in order, as plain letters.
constexpr std::string_view kLatinLetters =
    "A A A A A A AE C E E E E I I I I D N O O O O O x O U U U U Y Th ss a "
    "a a a a a ae c e e e e i i i i d n o o o o o / o u u u u y th y A a A "
    "a A a C c C c C c C c D d D d E e E e E e E e E e G g G g G g G g H h "
    "H h I i I i I i I i I i IJ ij J j K k k L l L l L l L l L l N n N n N "
    "n 'n N n O o O o O o OE oe R r R r R r S s S s S s S s T t T t T t U "
    "u U u U u U u U u U u W w Y y Y Z z Z z Z z s";

// The punctuation of the code pages that has a plain form.
struct PlainPunctuation {
    char32_t character;
    const char* plain;
};
constexpr PlainPunctuation kPunctuation[] = {
    {0x00A0, " "},  {0x00AB, "<<"}, {0x00BB, ">>"},  {0x00B0, "o"},   {0x2013, "-"},
    {0x2014, "-"},  {0x2018, "'"},  {0x2019, "'"},   {0x201A, ","},   {0x201C, "\""},
    {0x201D, "\""}, {0x201E, "\""}, {0x2026, "..."}, {0x20AC, "EUR"},
};

// The next character of `text` from `at`, which moves past it; U+FFFD for a broken one.
[[maybe_unused]] char32_t NextCharacter(const std::string& text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const size_t length = first < 0x80 ? 1 : first >> 5 == 6 ? 2 : first >> 4 == 14 ? 3 : 4;
    if (first >= 0x80 && (first < 0xC2 || first > 0xF4 || at + length > text.size())) {
        ++at;
        return 0xFFFD;
    }
    char32_t character = length == 1 ? first : first & (0x3F >> (length - 1));
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            at += i;
            return 0xFFFD;
        }
        character = (character << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return character;
}

}  // namespace

std::string TransliteratedLetter(char32_t character) {
    if (character >= 0xC0 && character <= 0x17F) {
        size_t token = character - 0xC0;
        size_t begin = 0;
        while (token-- > 0) {
            begin = kLatinLetters.find(' ', begin) + 1;
        }
        const size_t end = kLatinLetters.find(' ', begin);
        return std::string(kLatinLetters.substr(begin, end - begin));
    }
    for (const PlainPunctuation& entry : kPunctuation) {
        if (entry.character == character) {
            return entry.plain;
        }
    }
    return "";
}

#ifdef _WIN32
std::string Utf8ForCharset(const std::string& utf8, const std::string&) {
    return utf8;
}
#else
std::string Utf8ForCharset(const std::string& utf8, const std::string& charset) {
    bool ascii = true;
    for (char c : utf8) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (ascii) {
        return utf8;
    }
    iconv_t converter = ::iconv_open(charset.c_str(), "UTF-8");
    std::string shown;
    for (size_t at = 0; at < utf8.size();) {
        const size_t begin = at;
        const char32_t character = NextCharacter(utf8, at);
        if (character < 0x80) {
            shown += static_cast<char>(character);
            continue;
        }
        if (converter != reinterpret_cast<iconv_t>(-1)) {
            std::string one = utf8.substr(begin, at - begin);
            char buffer[16];
            char* in = one.data();
            size_t inLeft = one.size();
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            if (::iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) &&
                inLeft == 0) {
                shown.append(buffer, static_cast<size_t>(out - buffer));
                continue;
            }
            ::iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the first state
        }
        const std::string plain = TransliteratedLetter(character);
        shown += plain.empty() ? "?" : plain;
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        ::iconv_close(converter);
    }
    return shown;
}
#endif

}  // namespace lark
