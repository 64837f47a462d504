/*
 * Lists the sections of a string through MX, reads the listing back and writes edits for the
 * segments to cut. The listing is needed before an edit can be worked out, so the command flushes
 * its output half way and goes on only if the compiler has not stopped. The walk functions do the
 * reading and choosing, while the matcher built here tells them which labels count.
 */
#include "commands/trim_section.h"

#include "commands/command_steps.h"
#include "commands/trim_section_walk.h"
#include "compiler/command_directives.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "compiler/output_lines.h"
#include "compiler/variables.h"
#include "foundation/label_pattern.h"

namespace lark {

namespace {

constexpr const char* kWord = "trimsection";
constexpr const char* kListing = "tmptrimsect.txt";

TrimPointMatches MaskMatcher(Compiler& compiler) {
    std::vector<std::string> masks;
    for (int i = 1; i <= 8; ++i) {
        std::string mask = TrimMask(Setting(compiler, "mask" + std::to_string(i)));
        if (MaskIsUsed(mask)) {
            masks.push_back(std::move(mask));
        }
    }
    // The masks are captured by copy because the returned function outlives this call. With no
    // mask in use each label matches, and only dist limits the cuts.
    return [masks](std::string_view label) {
        if (masks.empty()) {
            return true;
        }
        // TrimMask has put the masks in capitals, so the label has to be in capitals for the
        // comparison.
        std::string upper(label);
        for (char& c : upper) {
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        for (const std::string& mask : masks) {
            if (MatchesLabelPattern(upper, mask)) {
                return true;
            }
        }
        return false;
    };
}

void TrimTheSections(Compiler& compiler, const std::string& model) {
    const std::string inic = Setting(compiler, "inic");
    const TrimPointMatches matches = MaskMatcher(compiler);
    const std::string* distText = compiler.variables.varTable.find("dist");
    const auto distance = static_cast<float>(distText ? TextToNumber(*distText) : 0);

    // ReadTrimSections depends on this FORMAT: four numbers of 12 characters and a label of 4 put
    // the fourth number at index 36 and the label at 48.
    for (const std::string& line :
         {std::string("over,") + kListing + ",genio", "geni," + model,
          std::string("001,FORMAT (4F12.3,A4)"), std::string("003,ordr,4=1,1,2,3,4,5"),
          "019," + inic + ",4=1", std::string("019,4=-1"), std::string("081"), std::string("999"),
          std::string("over,,genio")}) {
        WriteCompiledLine(compiler, line);
    }
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return;
    }
    const auto listing = TakeListing(compiler, compiler.session.projectDir + kListing, kWord);
    if (!listing) {
        return;
    }
    WriteNote(compiler, compiler.text("Outputs.s3"));
    WriteCompiledLine(compiler, "edit," + model);
    for (const TrimSection& section : ReadTrimSections(*listing)) {
        for (const std::string& edit : TrimSectionEdits(section, matches, distance)) {
            WriteCompiledLine(compiler, edit);
        }
    }
    WriteCompiledLine(compiler, "999");
    WriteNote(compiler, compiler.text("Outputs.s4"));
}

void TrimSectionCommand(Compiler& compiler, OpenSource&, const LineFields& fields) {
    TrimTheSections(compiler, fields[1]);
}

}  // namespace

void RegisterTrimSection(CommandTable& table) {
    table.add(kWord, TrimSectionCommand);
}

}  // namespace lark
