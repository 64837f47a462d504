/*
 * Helpers that run against the Compiler passed in: they read source lines and listings, evaluate
 * settings and write notes. The two that return an optional stop the compile themselves before
 * giving nothing, so a caller only has to return.
 */
#include "commands/command_steps.h"

#include <filesystem>

#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/output_lines.h"
#include "compiler/variables.h"
#include "foundation/file_lines.h"
#include "foundation/text.h"

namespace lark {

std::optional<std::vector<std::string>> ReadLinesToEnd(Compiler& compiler, OpenSource& source,
                                                       std::string_view word) {
    std::vector<std::string> lines;
    while (!source.stream.atEnd()) {
        // Substitution comes before the tests below, so a line whose expressions produce "end"
        // closes the block too.
        std::string line = SubstituteExpressions(compiler, source.stream.readLine());
        if (compiler.stopped()) {
            return std::nullopt;
        }
        // Only "##" in the first column counts; an indented one is kept as a line, while "end" may
        // be indented.
        if (line.rfind("##", 0) == 0) {
            continue;
        }
        if (EqualsNoCase(Trim(line), "end")) {
            return lines;
        }
        lines.push_back(std::move(line));
    }
    compiler.fail(compiler.text("Commands.missingEnd", word));
    return std::nullopt;
}

std::string Setting(Compiler& compiler, std::string_view name) {
    return Evaluate(compiler, name);
}

std::optional<std::vector<std::string>> TakeListing(Compiler& compiler, const std::string& path,
                                                    std::string_view word) {
    auto lines = ReadFileLines(path);
    std::error_code error;
    // Removal follows the reading whatever that gave; with the error code a failed removal is
    // ignored and does not throw.
    std::filesystem::remove(path, error);
    if (!lines) {
        compiler.fail(compiler.text("Commands.listingMissing", path, word));
    }
    return lines;
}

void WriteCommandNote(Compiler& compiler, const CommandNote& note) {
    WriteNote(compiler, compiler.text(note.key, note.first, note.second));
}

}  // namespace lark
