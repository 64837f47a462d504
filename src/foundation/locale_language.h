#pragma once
// The language a new user's settings start in, from the locale the user chose: the first
// of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set decides;
// Hungarian for "hu" (hu, hu_HU.UTF-8, ...), English otherwise.

#include <string>

#include "foundation/environment.h"

namespace lark {

// "Hungarian" or "English", the base name of a language file.
std::string LanguageOfLocale(const EnvironmentLookup& environment);

}  // namespace lark
