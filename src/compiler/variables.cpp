#include "compiler/variables.h"

#include <cassert>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/fields.h"
#include "compiler/substitution.h"
#include "compiler/value_limit.h"
#include "foundation/text.h"

namespace lark {

void AssignList(Compiler& compiler, std::string_view list) {
    // An own copy: the values may run functions that change the text the view points into.
    const std::string text(list);
    size_t start = 0;
    while (!compiler.stopped()) {
        const size_t eq = text.find('=', start);
        if (eq == std::string::npos) {
            return;
        }
        const std::string name = Trim(std::string_view(text).substr(start, eq - start));
        const std::optional<size_t> end = NextField(text, eq + 1);
        if (!end) {
            compiler.fail(compiler.text("Compiler.unboundedField", compiler.quote(text)));
            return;
        }
        const std::string value =
            Evaluate(compiler, std::string_view(text).substr(eq + 1, *end - eq - 1));
        if (compiler.stopped()) {
            return;
        }
        if (!FitsTextLimit(value.size())) {
            FailValueTooLong(compiler, name);
            return;
        }
        if (!compiler.variables.varTable.assign(name, value)) {
            compiler.fail(compiler.text("Compiler.tableFull", name));
            return;
        }
        if (*end + 1 >= text.size()) {
            return;
        }
        start = *end + 1;
    }
}

std::string SubstituteExpressions(Compiler& compiler, std::string_view original) {
    if (original.find('|') == std::string_view::npos) {
        return std::string(original);
    }
    // An own copy: the values may run functions that change what the view points into.
    SubstitutionState state;
    state.text = std::string(original);
    state.done.reserve(original.size() + 16);
    return ContinueSubstitution(compiler, original, std::move(state));
}

void CompactVariables(Compiler& compiler) {
    // Between lines only: an evaluation under way still reads its temporaries.
    assert(compiler.variables.evaluateNesting == 0);
    compiler.variables.varTable.compact();
    if (compiler.ui.variablesChanged) {
        compiler.ui.variablesChanged();
    }
}

int32_t NextTemporary(Compiler& compiler) {
    return ++compiler.variables.tmpVarCounter;
}

std::string NewTempName(Compiler& compiler) {
    return TemporaryName(NextTemporary(compiler));
}

std::string LookupVariable(const Compiler& compiler, std::string_view name) {
    const std::string* value = compiler.variables.varTable.find(name);
    return value != nullptr ? *value : std::string(name);
}

std::string LookupVariable(const Compiler& compiler, std::string_view name, LookupHint& hint) {
    const Variable* variable = compiler.variables.varTable.find(name, hint);
    return variable != nullptr ? variable->value : std::string(name);
}

}  // namespace lark
