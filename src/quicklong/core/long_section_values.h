#pragma once
// The document's values checked before they go into the generated source: numbers with
// either decimal mark, names and texts without the characters that would break a line.

#include <optional>
#include <string>

#include "quicklong/core/long_section_source.h"

namespace lark {

class LanguageTexts;

// Why Draw cannot go on: the message to show and the key of the control to focus.
struct DrawRefusal {
    std::string message;
    std::string focusKey;
};

// The first value of the document that cannot go into the source, or nullopt.
std::optional<DrawRefusal> CheckTypedValues(const LkdDocument& document,
                                            const LanguageTexts& texts);

// The folder of a file the generated source names, refused when the compiler would
// misread the line that holds it (a comma, a bracket, a bar, and on Linux a backslash in it).
std::optional<DrawRefusal> CheckSourceFolder(const std::string& folder, const LanguageTexts& texts);

// The values of a checked document for the source, with the ground string T.
LongSectionValues MakeLongSectionValues(const LkdDocument& document, const std::string& modulePath,
                                        const std::string& groundString);

// The sheet height of the combo box text: characters 6 to 9 of a list entry ("A4 -
// 29.7cm" gives "29.7"), otherwise the text trimmed.
std::string SheetHeightText(const std::string& sheet);

// "opt1", "opt2" or "opt3", from the drawing form options.
std::string DrawingForm(const LkdDocument& document);

}  // namespace lark
