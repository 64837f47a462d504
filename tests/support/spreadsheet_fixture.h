#pragma once
// A compiler whose spreadsheet is a FakeSpreadsheet, with its output open on tmpinput.txt,
// and fixed-column listing lines for the earthwork fill.

#include <cstdio>
#include <string>

#include "compiler/compiler.h"
#include "compiler/output_stage.h"
#include "compiler/variables.h"
#include "support/fake_spreadsheet.h"
#include "support/test_support.h"

namespace lark::test {

struct SpreadsheetCompilerFixture : CompilerFixture {
    SpreadsheetCompilerFixture() {
        hosts.spreadsheet = &calc;
        OutputStage::of(*compiler).open(project("tmpinput.txt"), OutputKind::MxInput,
                                        OutputChannel::Mode::Truncate);
    }
    // Assigns name="value" as a source's assignment list would.
    void Set(const std::string& name, const std::string& value) {
        AssignList(*compiler, name + "=\"" + value + "\"");
    }
    std::string Output() {
        OutputStage::of(*compiler).close();
        return ReadFile(OutputStage::of(*compiler).path());
    }
    FakeSpreadsheet calc;
};

// A line of a volume listing: the chainage and two values with their points at 52, 63, 74.
inline std::string VolumeLine(double chainage, double first, double second) {
    char line[128];
    std::snprintf(line, sizeof line, "%-45s%10.3f %10.3f %10.3f", "volume", chainage, first,
                  second);
    return line;
}

// The header of a cross-section in the cross-section listing (its point at 18).
inline std::string SectionHeader(double chainage) {
    char line[64];
    std::snprintf(line, sizeof line, "%-11s%10.3f", "section", chainage);
    return line;
}

// A point of a cross-section: level at 35, offset at 47, label at 62.
inline std::string SectionPointLine(double offset, double level, const std::string& label) {
    char line[96];
    std::snprintf(line, sizeof line, "%-34s%10.3f  %10.3f     %-4s", "point", level, offset,
                  label.c_str());
    return line;
}

}  // namespace lark::test
