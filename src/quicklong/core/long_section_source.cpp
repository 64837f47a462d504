/*
 * Turns checked values into the text of a source that inserts sections of a macro module.
 * LongSectionSourceLines sets the order of the lines, taking section and parameter names from the
 * QuickLongVar lookup, and LongSectionSource joins them for the file. The values are written as
 * they come, with quotes added but nothing escaped, so they must have passed the checks and the
 * normalising beforehand.
 */
#include "quicklong/core/long_section_source.h"

#include "foundation/language.h"
#include "foundation/text.h"
#include "quicklong/core/whole_file.h"

namespace lark {

namespace {

std::string Quoted(const std::string& value) {
    return "\"" + value + "\"";
}

// An empty chainage means the end of the string: two quotes, so the parameter is set.
std::string Chainage(const std::string& value) {
    return value.empty() ? "\"\"" : value;
}

// Builds one comma-separated run of name=value pairs, with the names looked up through q. It keeps
// only a reference to q, so it is used as a temporary within one statement. Values arrive already
// quoted where they need it.
class LineWriter {
  public:
    explicit LineWriter(const QuickLongVar& q) : q_(q) {}
    LineWriter& param(const char* name, const std::string& value) {
        line_ += (line_.empty() ? "" : ",") + q_(name) + "=" + value;
        return *this;
    }
    // Both endings move the text out, so a writer is finished after either call. done() closes the
    // parameter list, while continued() leaves a trailing comma for the next line to carry on
    // from.
    std::string done() { return std::move(line_); }
    std::string continued() { return std::move(line_) + ","; }

  private:
    const QuickLongVar& q_;
    std::string line_;
};

std::string InsertLine(const LongSectionValues& values, const QuickLongVar& q,
                       const char* section) {
    return "insert," + values.modulePath + " [" + q(section) + "]";
}

// The number of level lines that fit on the sheet; a negative count (a sheet smaller than
// its margins, or a high datum) would repeat the section once as a whole, so the
// expression keeps it at 0: (n + |n|) / 2.
std::string LevelsRepeatLine(const QuickLongVar& q) {
    // Only text is built here; the expression between the bars is left for the compiler to
    // evaluate. The count stands in it twice: at -3 it gives (-3+3)/2 = 0, at 5 it gives (5+5)/2 =
    // 5.
    const std::string count =
        "(" + q("SheetHeight") + "-" + q("MarginBottom") + "-" + q("MarginTop") + "-z0-2)/5";
    return "repeat=|int((" + count + "+abs(" + count + "))/2)|";
}

}  // namespace

// The returned function holds a reference to the texts, so they must outlive it and every copy of
// it.
QuickLongVar QuickLongVarsOf(const LanguageTexts& texts) {
    return [&texts](const std::string& key) { return texts.text("QuickLongVars." + key); };
}

// Types 2, 3 and 4 choose a quoted linetype name; an empty type or another number leaves the field
// empty but keeps its commas, so the colour stays the third field. The text "Road" with no type
// and colour 5 gives "road",,5. Lower case is applied to the finished line, so it reaches the
// linetype names as well as the text.
std::string LongSectionRowLine(const LkdRow& row, const QuickLongVar& q) {
    std::string lineType;
    const std::string type = Trim(row.lineType);
    const double number = LeadingNumber(type);
    if (!type.empty() && number == 2) {
        lineType = Quoted(q("LinetypeBoth"));
    } else if (!type.empty() && number == 3) {
        lineType = Quoted(q("LinetypeLeft"));
    } else if (!type.empty() && number == 4) {
        lineType = Quoted(q("LinetypeRight"));
    }
    return ToLower(Quoted(row.text) + "," + lineType + "," + std::to_string(row.colourNumber));
}

std::vector<std::string> LongSectionSourceLines(const LongSectionValues& v, const QuickLongVar& q) {
    std::vector<std::string> lines{"moss", ""};
    // With an automatic datum this section has to come first, because the main section below then
    // takes its datum level from the ReturnZMin name instead of a typed value.
    if (v.datumAuto) {
        lines.push_back(InsertLine(v, q, "SectionZMin"));
        lines.push_back(LineWriter(q)
                            .param("ReferenceModelName", Quoted(v.refModel))
                            .param("MasterString", Quoted(v.masterString))
                            .param("GroundLongsectionString", Quoted(v.groundString))
                            .param("VerticalScale", v.verticalScale)
                            .param("StartChainage", Chainage(v.startChainage))
                            .param("EndChainage", Chainage(v.endChainage))
                            .done());
        lines.push_back("");
    }
    lines.push_back(InsertLine(v, q, "SectionMain"));
    // The main section's parameters spread over four source lines that form one list: the first
    // three end in a comma, and only the last one, with the drawing and the form, closes it.
    lines.push_back(LineWriter(q)
                        .param("ReferenceModelName", Quoted(v.refModel))
                        .param("MasterString", Quoted(v.masterString))
                        .param("GroundLongsectionString", Quoted(v.groundString))
                        .param("StartChainage", Chainage(v.startChainage))
                        .param("EndChainage", Chainage(v.endChainage))
                        .continued());
    lines.push_back(LineWriter(q)
                        .param("SheetHeight", v.sheetHeight)
                        .param("MarginLeft", v.marginLeft)
                        .param("MarginBottom", v.marginBottom)
                        .param("MarginRight", v.marginRight)
                        .param("MarginTop", v.marginTop)
                        .continued());
    lines.push_back(LineWriter(q)
                        .param("HorizontalScale", v.horizontalScale)
                        .param("VerticalScale", v.verticalScale)
                        .param("ChainageInterval", v.chainageInterval)
                        .param("DatumLevel", v.datumAuto ? q("ReturnZMin") : Quoted(v.datum))
                        .continued());
    lines.push_back(
        LineWriter(q).param("DPFName", Quoted(v.drawingFile)).param("Form", Quoted(v.form)).done());
    lines.push_back("");
    lines.push_back(InsertLine(v, q, "SectionOthers"));
    // Each grid row becomes one data line of this repeat, in grid order, and "end" closes it even
    // when there are no rows.
    lines.push_back("repeat=single");
    for (const LkdRow& row : v.rows) {
        lines.push_back(LongSectionRowLine(row, q));
    }
    lines.push_back("end");
    lines.push_back("");
    lines.push_back(InsertLine(v, q, "SectionLevels"));
    lines.push_back(LevelsRepeatLine(q));
    lines.push_back("");
    lines.push_back("disp");
    return lines;
}

std::string LongSectionSource(const LongSectionValues& values, const QuickLongVar& q) {
    return JoinCrLf(LongSectionSourceLines(values, q));
}

}  // namespace lark
