#include "quicklong/core/band_captions.h"

#include "foundation/language.h"
#include "foundation/path_separator.h"
#include "foundation/text.h"

namespace lark {

const std::vector<std::string> kBandCaptionKeys = {
    "chainage", "ground", "design",   "datum",  "scales",     "horizontal", "vertical",
    "drawing",  "model",  "geometry", "legend", "groundLine", "designLine"};

namespace {

std::string Carried(std::string text) {
    for (char& c : text) {
        c = c == '"' ? '\'' : c == '|' ? '/' : c;
    }
    return text;
}

}  // namespace

LanguageTexts SecondLanguageTexts(const LanguageTexts& texts, const std::string& programDir) {
    const std::string path = ToLower(texts.path());
    const std::string hungarian = "hungarian.lng";
    if (path.size() >= hungarian.size() &&
        path.compare(path.size() - hungarian.size(), hungarian.size(), hungarian) == 0) {
        return LanguageTexts();
    }
    return LanguageTexts(InFolder(programDir, "Hungarian.lng"));
}

std::vector<std::string> BandCaptionLines(const LanguageTexts& first, const LanguageTexts& second,
                                          const std::string& geometry) {
    std::vector<std::string> lines{"[ql_texts]"};
    for (const std::string& key : kBandCaptionKeys) {
        const std::string textKey = "QuickLongBands." + key;
        lines.push_back("let,ql_cap_" + key + "=\"" + Carried(first.text(textKey)) + "\",ql_cap2_" +
                        key + "=\"" + Carried(second.text(textKey)) + "\"");
    }
    lines.push_back("let,ql_geometry=\"" + Carried(ToUpper(geometry)) + "\"");
    return lines;
}

}  // namespace lark
