#include "quicklong/core/long_section_source.h"

#include "foundation/language.h"
#include "foundation/text.h"
#include "quicklong/core/whole_file.h"

namespace lark {

namespace {

std::string quoted(const std::string& value) {
    return "\"" + value + "\"";
}

// An empty chainage means the end of the string: two quotes, so the parameter is set.
std::string chainage(const std::string& value) {
    return value.empty() ? "\"\"" : value;
}

class LineWriter {
  public:
    explicit LineWriter(const QuickLongVar& q) : q_(q) {}
    LineWriter& param(const char* name, const std::string& value) {
        line_ += (line_.empty() ? "" : ",") + q_(name) + "=" + value;
        return *this;
    }
    std::string done() { return std::move(line_); }
    std::string continued() { return std::move(line_) + ","; }

  private:
    const QuickLongVar& q_;
    std::string line_;
};

std::string insertLine(const LongSectionValues& values, const QuickLongVar& q,
                       const char* section) {
    return "insert," + values.modulePath + " [" + q(section) + "]";
}

// The number of level lines that fit on the sheet; a negative count (a sheet smaller than
// its margins, or a high datum) would repeat the section once as a whole, so the
// expression keeps it at 0: (n + |n|) / 2.
std::string levelsRepeatLine(const QuickLongVar& q) {
    const std::string count =
        "(" + q("SheetHeight") + "-" + q("MarginBottom") + "-" + q("MarginTop") + "-z0-2)/5";
    return "repeat=|int((" + count + "+abs(" + count + "))/2)|";
}

}  // namespace

QuickLongVar QuickLongVarsOf(const LanguageTexts& texts) {
    return [&texts](const std::string& key) { return texts.text("QuickLongVars." + key); };
}

std::string LongSectionRowLine(const LkdRow& row, const QuickLongVar& q) {
    std::string lineType;
    const std::string type = trim(row.lineType);
    const double number = LeadingNumber(type);
    if (!type.empty() && number == 2) {
        lineType = quoted(q("LinetypeBoth"));
    } else if (!type.empty() && number == 3) {
        lineType = quoted(q("LinetypeLeft"));
    } else if (!type.empty() && number == 4) {
        lineType = quoted(q("LinetypeRight"));
    }
    return toLower(quoted(row.text) + "," + lineType + "," + std::to_string(row.colourNumber));
}

std::vector<std::string> LongSectionSourceLines(const LongSectionValues& v, const QuickLongVar& q) {
    std::vector<std::string> lines{"moss", ""};
    if (v.datumAuto) {
        lines.push_back(insertLine(v, q, "SectionZMin"));
        lines.push_back(LineWriter(q)
                            .param("ReferenceModelName", quoted(v.refModel))
                            .param("MasterString", quoted(v.masterString))
                            .param("GroundLongsectionString", quoted(v.groundString))
                            .param("VerticalScale", v.verticalScale)
                            .param("StartChainage", chainage(v.startChainage))
                            .param("EndChainage", chainage(v.endChainage))
                            .done());
        lines.push_back("");
    }
    lines.push_back(insertLine(v, q, "SectionMain"));
    lines.push_back(LineWriter(q)
                        .param("ReferenceModelName", quoted(v.refModel))
                        .param("MasterString", quoted(v.masterString))
                        .param("GroundLongsectionString", quoted(v.groundString))
                        .param("StartChainage", chainage(v.startChainage))
                        .param("EndChainage", chainage(v.endChainage))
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
                        .param("DatumLevel", v.datumAuto ? q("ReturnZMin") : quoted(v.datum))
                        .continued());
    lines.push_back(
        LineWriter(q).param("DPFName", quoted(v.drawingFile)).param("Form", quoted(v.form)).done());
    lines.push_back("");
    lines.push_back(insertLine(v, q, "SectionOthers"));
    lines.push_back("repeat=single");
    for (const LkdRow& row : v.rows) {
        lines.push_back(LongSectionRowLine(row, q));
    }
    lines.push_back("end");
    lines.push_back("");
    lines.push_back(insertLine(v, q, "SectionLevels"));
    lines.push_back(levelsRepeatLine(q));
    lines.push_back("");
    lines.push_back("disp");
    return lines;
}

std::string LongSectionSource(const LongSectionValues& values, const QuickLongVar& q) {
    return JoinCrLf(LongSectionSourceLines(values, q));
}

}  // namespace lark
