#include "foundation/language.h"

#include "foundation/builtin_texts.h"
#include "foundation/ini_cache.h"

namespace lark {

LanguageTexts::LanguageTexts(std::string languageFilePath) : path_(std::move(languageFilePath)) {}

std::string LanguageTexts::text(std::string_view sectionDotKey) const {
    const size_t dot = sectionDotKey.find('.');
    if (dot == std::string_view::npos) {
        return "";
    }
    const std::string_view section = sectionDotKey.substr(0, dot);
    const std::string_view key = sectionDotKey.substr(dot + 1);
    // Read whole: the 127-character cut of settings values would end a message mid-sentence.
    if (!path_.empty()) {
        if (const auto document = CachedIniDocument(path_)) {
            if (std::optional<std::string> value = document->value(section, key)) {
                return std::move(*value);
            }
        }
    }
    return BuiltinTexts().value(section, key).value_or("");
}

std::string LanguageTexts::text(std::string_view sectionDotKey, std::string_view first,
                                std::string_view second) const {
    return FillPlaceholders(text(sectionDotKey), first, second);
}

// One pass over the text, so that a "%2" inside the first value is left as it is.
std::string FillPlaceholders(std::string_view text, std::string_view first,
                             std::string_view second) {
    std::string result;
    result.reserve(text.size() + first.size() + second.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            result += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace lark
