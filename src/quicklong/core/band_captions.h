#pragma once
// The captions of a long section's bands, title and legend, in the program's language
// and in the other of its two languages for the bilingual forms, and the geometry
// string's name for the title. Draw writes them after the lines of tmpQuickLong.lkf as
// its section [ql_texts], which the macro module inserts: the compile of the file itself
// ends at that section's label.

#include <string>
#include <vector>

namespace lark {

class LanguageTexts;

// The keys of section QuickLongBands of the language files.
extern const std::vector<std::string> kBandCaptionKeys;

// The texts of the other language: English when the program speaks Hungarian, else the
// Hungarian language file of the program's folder.
LanguageTexts SecondLanguageTexts(const LanguageTexts& texts, const std::string& programDir);

// "[ql_texts]", one line per key: let,ql_cap_KEY="first",ql_cap2_KEY="second", and
// let,ql_geometry="GEOM" (in upper case, as the engine shows labels). A caption's double
// quotes and bars, which the line could not carry, become ' and /.
std::vector<std::string> BandCaptionLines(const LanguageTexts& first, const LanguageTexts& second,
                                          const std::string& geometry);

}  // namespace lark
