#include "compiler/module_insert.h"

#include <string>

#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/line_fields.h"
#include "compiler/loop_variables.h"
#include "compiler/project_files.h"
#include "compiler/repeat_block.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark {

namespace {

// Removes `ending` and the blanks before it; false when the name does not end with it.
bool StripEnding(std::string& name, char ending) {
    if (name.empty() || name.back() != ending) {
        return false;
    }
    name = TrimRight(std::string_view(name).substr(0, name.size() - 1));
    return true;
}

}  // namespace

LineResult InsertModule(Compiler& compiler, OpenSource& source, const LineFields& fields) {
    std::string module = fields[1];
    if (RefuseControlBytes(compiler, module)) {
        return LineResult::Return;
    }
    // The lines the module writes came from the insert line, not its parameter lines.
    InsertLineMark mark(compiler);
    std::string params;
    if (StripEnding(module, ';')) {
        VariableStage::of(compiler)
            .varTable.clear();  // "name;" starts the module with no variables at all
        params = ",";
    } else if (StripEnding(module, '.')) {
        params = ",";
    } else {
        params = source.stream.readParameterLines();
    }
    AssignList(compiler, "repeat=," + params);
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    const std::string repeat = LookupVariable(compiler, "repeat");
    if (!repeat.empty()) {
        InsertRepeatedModule(compiler, source, module, params, repeat);
        return LineResult::Next;
    }
    CompileFile(compiler, module, source.folder, source.fullPath, params, CompileMode::Whole);
    EndSkip(compiler, repeat);  // a skip leaves the module, not the file that inserted it
    return LineResult::Next;
}

}  // namespace lark
