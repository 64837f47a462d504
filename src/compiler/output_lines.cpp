#include "compiler/output_lines.h"

#include "compiler/compiler.h"
#include "compiler/source_search.h"
#include "foundation/text.h"

namespace lark {

namespace {

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool takesBlankLines(const std::string& outputPath) {
    const std::string name = toLower(fileNameOf(outputPath));
    const size_t dot = name.find_last_of('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    return base != "tmpinput" || extension == "scr";
}

}  // namespace

bool OutputIsMxInput(const Compiler& compiler) {
    return endsWithNoCase(compiler.outputPath, "tmpinput.txt");
}

void WriteCompiledLine(Compiler& compiler, std::string_view line) {
    if (trim(line).empty() && !takesBlankLines(compiler.outputPath)) {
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
