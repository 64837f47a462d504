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
#include <vector>

#include "foundation/text.h"

namespace lark {

namespace {

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsAscii(std::string_view text) {
    unsigned char any = 0;
    for (const char c : text) {
        any |= static_cast<unsigned char>(c);
    }
    return any < 0x80;
}

// Code pages whose first 128 bytes are ASCII, each byte a character of its own whatever
// stands around it: a text of those bytes is the same in all of them. A name iconv does
// not know leaves the text as it is as well.
bool KeepsAscii(std::string_view name) {
    name = name.substr(0, name.find("//"));  // "//TRANSLIT" changes only what ASCII lacks
    for (const std::string_view family : {"WINDOWS-125", "CP125", "ISO-8859-", "ISO8859-"}) {
        if (StartsWithNoCase(name, family) && name.size() > family.size() &&
            name.substr(family.size()).find_first_not_of("0123456789") == std::string_view::npos) {
            return true;
        }
    }
    return EqualsNoCase(name, "UTF-8") || EqualsNoCase(name, "UTF8");
}

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The conversions opened so far, kept for the texts that follow: opening one costs far
// more than converting a line. Each is reset to its first state before a text, so a text
// is converted exactly as by a converter opened for it alone.
class OpenConverters {
  public:
    struct Conversion {
        iconv_t converter;  // kNoConverter when iconv knows either name not
        bool keepsAscii;    // both code pages are built on ASCII
    };

    OpenConverters() = default;
    OpenConverters(const OpenConverters&) = delete;
    OpenConverters& operator=(const OpenConverters&) = delete;
    ~OpenConverters() {
        for (const Entry& entry : entries_) {
            close(entry);
        }
    }

    // Valid until the next call.
    const Conversion& get(const std::string& from, const std::string& to) {
        for (const Entry& entry : entries_) {
            if (entry.from == from && entry.to == to) {
                return entry.conversion;
            }
        }
        if (entries_.size() >= kMost) {
            close(entries_.front());
            entries_.erase(entries_.begin());
        }
        entries_.push_back(
            {from, to, {iconv_open(to.c_str(), from.c_str()), KeepsAscii(from) && KeepsAscii(to)}});
        return entries_.back().conversion;
    }

  private:
    struct Entry {
        std::string from, to;
        Conversion conversion;
    };
    static constexpr size_t kMost = 8;

    static void close(const Entry& entry) {
        if (entry.conversion.converter != kNoConverter) {
            iconv_close(entry.conversion.converter);
        }
    }

    std::vector<Entry> entries_;
};

// Converts with iconv; a byte sequence it cannot take becomes `replacement` and is skipped,
// so that one odd character never loses the rest of a text. An unknown code page leaves
// the text as it is.
std::string Convert(const std::string& text, const std::string& from, const std::string& to,
                    bool fromUtf8, std::string_view replacement) {
    thread_local OpenConverters converters;
    const OpenConverters::Conversion& conversion = converters.get(from, to);
    if (conversion.keepsAscii && IsAscii(text)) {
        return text;  // what the conversion would give, without it
    }
    iconv_t converter = conversion.converter;
    if (converter == kNoConverter) {
        return text;
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // to the first state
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
