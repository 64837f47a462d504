#include "compiler/output_lines.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "compiler/compiler.h"
#include "compiler/line_origins.h"
#include "compiler/output_stage.h"
#include "compiler/source_stage.h"
#include "compiler/value_limit.h"
#include "foundation/text.h"

namespace lark {

bool OutputIsMxInput(const Compiler& compiler) {
    return OutputStage::of(compiler).kind() == OutputKind::MxInput;
}

void WriteCompiledLine(Compiler& compiler, std::string_view line) {
    // Blank lines reach AutoCAD scripts and print files, never the MX input or a key-in
    // file; the kind of the output decides, whatever the file is called. Blank is what
    // Trim takes away: spaces only.
    if (line.find_first_not_of(' ') == std::string_view::npos &&
        !OutputStage::of(compiler).takesBlankLines()) {
        return;
    }
    if (!FitsTextLimit(line.size())) {
        FailOutputTooLong(compiler);
        return;
    }
    if (!OutputStage::of(compiler).writeLine(line)) {
        FailOutputWrite(compiler);
        return;
    }
    SourceFrame* const frame = SourceStage::of(compiler).innermost;
    if (frame == nullptr) {
        return;
    }
    frame->wroteOutput = true;
    if (OutputIsMxInput(compiler)) {
        compiler.origins().note(SourceStage::of(compiler), *frame,
                                OutputStage::of(compiler).linesWritten());
    }
}

void FailOutputWrite(Compiler& compiler, bool plain) {
    const int error = OutputStage::of(compiler).error();
    const std::string message =
        error != 0 ? compiler.text("Compiler.cannotWriteBecause", OutputStage::of(compiler).path(),
                                   std::strerror(error))
                   : compiler.text("Compiler.cannotWrite", OutputStage::of(compiler).path());
    if (OutputIsMxInput(compiler)) {
        OutputStage::of(compiler).close();
        std::error_code ignored;
        std::filesystem::remove(OutputStage::of(compiler).path(), ignored);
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
