#pragma once
// The English language file as it was when the program was built, carried in the program
// itself: the text of any key that the user's language file lacks, and every text when
// that file cannot be used, so that no message is ever blank.

#include <string_view>

#include "foundation/ini_document.h"

namespace lark {

// The bytes of data/English.lng (made at build time by cmake/embed_text.cmake).
std::string_view EmbeddedEnglishFile();

// The built-in texts, parsed on first use.
const IniDocument& BuiltinTexts();

}  // namespace lark
