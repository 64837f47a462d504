#include "foundation/locale_language.h"

namespace lark {

namespace {

// "hu" of "hu_HU.UTF-8@euro", "hu:en" or "hu".
std::string LanguageCode(const std::string& locale) {
    const size_t end = locale.find_first_of("_.@:");
    return locale.substr(0, end);
}

}  // namespace

std::string LanguageOfLocale(const EnvironmentLookup& environment) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(name);
        if (!value.empty()) {
            return LanguageCode(value) == "hu" ? "Hungarian" : "English";
        }
    }
    return "English";
}

}  // namespace lark
