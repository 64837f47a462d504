#include "quicklong/core/long_section_values.h"

#include <array>

#include "foundation/language.h"
#include "foundation/text.h"
#include "quicklong/core/typed_values.h"

namespace lark {

namespace {

// What the compiler reads as something else than a character of a path in the generated
// source's insert lines (the module) and its entry (the source itself): "," ends a field,
// "[" begins a section label, "|" an expression, and the other system's separator becomes
// this system's one (NativePath: sources move between systems). So on Linux a folder
// holding "\" would name another folder. On Windows the other separator is "/", a
// separator there too and never a character of a name, so "C:\Users\x" is carried as is.
#ifdef _WIN32
constexpr const char* kUncarriedInFolders = ",[|";
#else
constexpr const char* kUncarriedInFolders = ",[|\\";
#endif

// The key serves twice: it reads the value from the document, and a refusal returns it as the
// control to focus.
struct NamedKey {
    const char* key;
    const char* captionKey;  // the name of the value in the messages
};

// Numbers: those that may be empty first.
constexpr std::array<NamedKey, 2> kChainages{{{"XS", "Caption5.cpxs"}, {"XE", "Caption5.cpxe"}}};
// None of these may be empty, because an empty text does not parse as a number.
constexpr std::array<NamedKey, 7> kNumbers{{{"ML", "Caption5.nML"},
                                            {"MB", "Caption5.nMB"},
                                            {"MR", "Caption5.nMR"},
                                            {"MT", "Caption5.nMT"},
                                            {"HS", "Caption5.nHS"},
                                            {"VS", "Caption5.nVS"},
                                            {"IN", "Caption5.nIN"}}};
constexpr std::array<NamedKey, 7> kNames{{{"Mref", "Caption5.cmod"},
                                          {"Geom", "Caption5.ctng"},
                                          {"Trph", "Caption5.fr1c"},
                                          {"Mtri", "Caption5.cm3s"},
                                          {"Tria", "Caption5.cs3s"},
                                          {"Mgro", "Caption5.cmtr"},
                                          {"DPF", "Caption5.cdrf"}}};

DrawRefusal NotANumber(const LanguageTexts& texts, const char* captionKey, const std::string& value,
                       const char* focusKey) {
    return {texts.text("Messages5.s14", texts.text(captionKey), value), focusKey};
}

DrawRefusal UnsafeText(const LanguageTexts& texts, const char* captionKey, const std::string& value,
                       const char* focusKey) {
    return {texts.text("Messages5.s15", texts.text(captionKey), value), focusKey};
}

// Gives an empty string for a text that is not a number, which after CheckTypedValues can no
// longer happen for the keys it covers.
std::string Number(const LkdDocument& document, const char* key) {
    return NormalizeTypedNumber(document.value(key)).value_or("");
}

std::string Chainage(const LkdDocument& document, const char* key) {
    return Trim(document.value(key)).empty() ? "" : Number(document, key);
}

}  // namespace

std::string SheetHeightText(const std::string& sheet) {
    // A text starting with "A" is taken for a list entry: in "A4 - 29.7cm" the four characters
    // from index 5 are "29.7". An entry of five characters or fewer gives an empty string, which
    // the number check then refuses. Any other text is a height typed by hand.
    if (!sheet.empty() && sheet[0] == 'A') {
        return sheet.size() > 5 ? sheet.substr(5, 4) : "";
    }
    return Trim(sheet);
}

std::string DrawingForm(const LkdDocument& document) {
    // typ1 wins when both options are on, and opt3 is the answer when neither is.
    if (document.optionOn("typ1")) {
        return "opt1";
    }
    return document.optionOn("typ2") ? "opt2" : "opt3";
}

std::optional<DrawRefusal> CheckTypedValues(const LkdDocument& document,
                                            const LanguageTexts& texts) {
    for (const NamedKey& name : kNames) {
        if (!IsSourceSafeText(document.value(name.key))) {
            return UnsafeText(texts, name.captionKey, document.value(name.key), name.key);
        }
    }
    for (const LkdRow& row : document.rows) {
        if (!IsSourceSafeText(row.text)) {
            return UnsafeText(texts, "Caption5.fmts", row.text, kLkdRowKey);
        }
    }
    for (const NamedKey& name : kChainages) {
        const std::string& value = document.value(name.key);
        if (!Trim(value).empty() && !NormalizeTypedNumber(value)) {
            return NotANumber(texts, name.captionKey, value, name.key);
        }
    }
    const std::string sheet = SheetHeightText(document.value("SW"));
    if (!NormalizeTypedNumber(sheet)) {
        return NotANumber(texts, "Caption5.cshh", document.value("SW"), "SW");
    }
    for (const NamedKey& name : kNumbers) {
        if (!NormalizeTypedNumber(document.value(name.key))) {
            return NotANumber(texts, name.captionKey, document.value(name.key), name.key);
        }
    }
    const bool datumTyped = document.value("datumAuto") != "1";
    if (datumTyped && Trim(document.value("datum")).empty()) {
        // Say which box to fill, not that an empty box is no number.
        return DrawRefusal{
            texts.text("Messages5.s25", texts.text("Caption5.cdat"), texts.text("Caption5.caut")),
            "datum"};
    }
    if (datumTyped && !NormalizeTypedNumber(document.value("datum"))) {
        return NotANumber(texts, "Caption5.cdat", document.value("datum"), "datum");
    }
    return std::nullopt;
}

std::optional<DrawRefusal> CheckSourceFolder(const std::string& folder,
                                             const LanguageTexts& texts) {
    if (folder.find_first_of(kUncarriedInFolders) == std::string::npos) {
        return std::nullopt;
    }
    // Lists the characters of this platform's set with blanks between them, so the message follows
    // the constant when it changes.
    std::string shown;  // ", [ |" for the message
    for (const char* c = kUncarriedInFolders; *c != '\0'; ++c) {
        shown += (shown.empty() ? "" : " ") + std::string(1, *c);
    }
    // The focus key is empty because the folder belongs to no control of the document.
    return DrawRefusal{texts.text("Messages5.s16", folder, shown), ""};
}

LongSectionValues MakeLongSectionValues(const LkdDocument& document, const std::string& modulePath,
                                        const std::string& groundString) {
    LongSectionValues v;
    v.modulePath = modulePath;
    v.refModel = ToLower(document.value("Mref"));
    const std::string geometry = ToLower(document.value("Geom"));
    v.masterString = "m" + (geometry.size() > 1 ? geometry.substr(1) : "");
    v.geometryString = geometry;
    v.groundString = ToLower(groundString);
    v.startChainage = Chainage(document, "XS");
    v.endChainage = Chainage(document, "XE");
    v.sheetHeight = NormalizeTypedNumber(SheetHeightText(document.value("SW"))).value_or("");
    v.marginLeft = Number(document, "ML");
    v.marginBottom = Number(document, "MB");
    v.marginRight = Number(document, "MR");
    v.marginTop = Number(document, "MT");
    v.horizontalScale = Number(document, "HS");
    v.verticalScale = Number(document, "VS");
    v.chainageInterval = Number(document, "IN");
    v.datumAuto = document.value("datumAuto") == "1";
    v.datum = v.datumAuto ? "" : Number(document, "datum");
    v.drawingFile = document.value("DPF");
    v.form = DrawingForm(document);
    v.rows = document.rows;
    return v;
}

}  // namespace lark
