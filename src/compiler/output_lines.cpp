#include "compiler/output_lines.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "compiler/compiler.h"
#include "compiler/line_origins.h"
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
        FailOutputWrite(compiler);
        return;
    }
    SourceFrame* const frame = compiler.sources.innermost;
    if (frame == nullptr) {
        return;
    }
    frame->wroteOutput = true;
    if (OutputIsMxInput(compiler)) {
        compiler.origins().note(compiler.sources, *frame, compiler.out.linesWritten());
    }
}

void FailOutputWrite(Compiler& compiler, bool plain) {
    const int error = compiler.out.error();
    const std::string message = error != 0
                                    ? compiler.text("Compiler.cannotWriteBecause",
                                                    compiler.out.path(), std::strerror(error))
                                    : compiler.text("Compiler.cannotWrite", compiler.out.path());
    if (OutputIsMxInput(compiler)) {
        compiler.out.close();
        std::error_code ignored;
        std::filesystem::remove(compiler.out.path(), ignored);
    }
    if (plain) {
        compiler.failPlain(message);
    } else {
        compiler.fail(message);
    }
}

void WriteNote(Compiler& compiler, std::string_view text) {
    WriteCompiledLine(compiler, std::string("   ") + std::string(text));
}

}  // namespace lark
