#include "compiler/loop_variables.h"

#include <array>

#include "compiler/compiler.h"
#include "compiler/fields.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "compiler/variables.h"

namespace lark {

namespace {

// A name that evaluates to itself counts as unset, whatever the table holds.
bool Exists(const Compiler& compiler, const std::string& name) {
    return LookupVariable(compiler, name) != name;
}

}  // namespace

void SetLoopVariable(Compiler& compiler, std::string_view name, std::string_view value) {
    if (!compiler.variables.varTable.assign(name, value)) {
        compiler.fail(compiler.text("Compiler.tableFull", name));
    }
}

bool LoopEnded(const Compiler& compiler) {
    return LookupVariable(compiler, "repeat") == "end";
}

void EndSkip(Compiler& compiler, std::string_view before) {
    if (!compiler.stopped() && LookupVariable(compiler, "repeat") == "skip") {
        SetLoopVariable(compiler, "repeat", before);
    }
}

void IncrementCount(Compiler& compiler) {
    const double previous = TextToNumber(LookupVariable(compiler, "count"));
    SetLoopVariable(compiler, "count", NumberToText(previous + 1));
}

std::string FieldVariable(int field, std::string_view suffix) {
    return "f" + std::to_string(field) + std::string(suffix);
}

void AssignDataFields(Compiler& compiler, std::string_view line, std::string_view suffix) {
    const std::string substituted = SubstituteExpressions(compiler, line);
    LineFields fields;
    if (compiler.stopped() || !SplitFields(compiler, substituted, fields)) {
        return;
    }
    for (int i = 1; i <= kDataFields && !compiler.stopped(); ++i) {
        AssignList(compiler, FieldVariable(i, suffix) + "=" + fields[i - 1]);
    }
}

void ShiftPairFields(Compiler& compiler) {
    for (int i = 1; i <= kDataFields && !compiler.stopped(); ++i) {
        const std::string start = FieldVariable(i, "_s");
        const std::string end = FieldVariable(i, "_e");
        if (Exists(compiler, start)) {
            SetLoopVariable(compiler, start, "");
        }
        // Copied as it stands: evaluated again, a quoted "p,q" would be cut at its comma
        // and "A-02" would become -2, so the next pair would not start with this line.
        if (Exists(compiler, end)) {
            SetLoopVariable(compiler, start, LookupVariable(compiler, end));
        }
    }
}

}  // namespace lark
