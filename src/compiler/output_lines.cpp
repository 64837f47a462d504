#include "compiler/output_lines.h"

#include "compiler/compiler.h"
#include "compiler/value_limit.h"
#include "foundation/text.h"

namespace lark {

bool OutputIsMxInput(const Compiler& compiler) {
    return compiler.out.kind() == OutputKind::MxInput;
}

void WriteCompiledLine(Compiler& compiler, std::string_view line) {
    // Blank lines reach AutoCAD scripts and print files, never the MX input or a key-in
    // file; the kind of the output decides, whatever the file is called. Blank is what
    // Trim takes away: spaces only.
    if (line.find_first_not_of(' ') == std::string_view::npos && !compiler.out.takesBlankLines()) {
        return;
    }
    if (!FitsTextLimit(line.size())) {
        FailOutputTooLong(compiler);
        return;
    }
    if (!compiler.out.writeLine(line)) {
        compiler.fail(compiler.text("Compiler.cannotWrite", compiler.out.path()));
    }
}

void WriteNote(Compiler& compiler, std::string_view text) {
    WriteCompiledLine(compiler, std::string("   ") + std::string(text));
}

}  // namespace lark
