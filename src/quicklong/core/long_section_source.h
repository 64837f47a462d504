#pragma once
// The source that draws a long section: tmpQuickLong.lkf, which inserts the four
// sections of the long-section macro module with the document's values as parameters.

#include <functional>
#include <string>
#include <vector>

#include "quicklong/core/lkd_document.h"

namespace lark {

class LanguageTexts;

// The values as they go into the source, checked and normalised (long_section_values.h).
struct LongSectionValues {
    std::string modulePath;      // the macro module, a path the insert line reads whole
    std::string refModel;        // R: lower case
    std::string masterString;    // M: "m" and the geometry string's last three characters
    std::string geometryString;  // lower case, for the drawing's title
    std::string groundString;    // T: lower case
    std::string startChainage;   // "" for the start of the string
    std::string endChainage;     // "" for the end of the string
    std::string sheetHeight;
    std::string marginLeft, marginBottom, marginRight, marginTop;
    std::string horizontalScale, verticalScale, chainageInterval;
    bool datumAuto = true;
    std::string datum;  // when not automatic
    std::string drawingFile;
    std::string form;  // "opt1", "opt2" or "opt3"
    std::vector<LkdRow> rows;
};

// The names of the macro module's sections and parameters: the texts of section
// QuickLongVars of the language file, looked up by key.
using QuickLongVar = std::function<std::string(const std::string& key)>;
QuickLongVar QuickLongVarsOf(const LanguageTexts& texts);

// The lines of the source, without their endings.
std::vector<std::string> LongSectionSourceLines(const LongSectionValues& values,
                                                const QuickLongVar& q);
// The file's content: the lines ended by CR LF.
std::string LongSectionSource(const LongSectionValues& values, const QuickLongVar& q);

// The data line of one grid row for the module's repeat over the further strings.
std::string LongSectionRowLine(const LkdRow& row, const QuickLongVar& q);

}  // namespace lark
