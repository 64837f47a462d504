#include "compiler/output_lines.h"

#include "compiler/compiler.h"
#include "compiler/source_search.h"
#include "foundation/text.h"

namespace lark {

namespace {

// Blank lines reach AutoCAD scripts and print files, never the MX input or a key-in file.
// A print file is recognised by not being one of those two, not by its base name: a print
// file may well be called tmpinput.csv.
bool TakesBlankLines(const std::string& outputPath) {
    return !EndsWithNoCase(outputPath, "tmpinput.txt") &&
           !EndsWithNoCase(outputPath, "tmpinput.key");
}

}  // namespace

bool OutputIsMxInput(const Compiler& compiler) {
    return EndsWithNoCase(compiler.outputPath, "tmpinput.txt");
}

void WriteCompiledLine(Compiler& compiler, std::string_view line) {
    if (Trim(line).empty() && !TakesBlankLines(compiler.outputPath)) {
        return;
    }
    if (!compiler.out.writeLine(line)) {
        compiler.fail(compiler.text("Compiler.cannotWrite", compiler.outputPath));
    }
}

void WriteNote(Compiler& compiler, std::string_view text) {
    WriteCompiledLine(compiler, std::string("   ") + std::string(text));
}

}  // namespace lark
