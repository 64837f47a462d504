#pragma once
// A UTF-8 text for a terminal whose character set is not UTF-8 (a locale such as C or
// hu_HU.ISO-8859-2): each character the set has is converted into it, a letter it lacks
// is written as its plain Latin letters (ő as o, ß as ss), anything else as "?".

#include <string>

namespace lark {

std::string Utf8ForCharset(const std::string& utf8, const std::string& charset);

// The plain Latin letters of one character; "" when there are none.
std::string TransliteratedLetter(char32_t character);

}  // namespace lark
