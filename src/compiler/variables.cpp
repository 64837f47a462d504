#include "compiler/variables.h"

#include <cassert>
#include <memory>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/expression_cache.h"
#include "compiler/fields.h"
#include "compiler/substitution.h"
#include "compiler/value_limit.h"
#include "compiler/variable_stage.h"
#include "foundation/text.h"

namespace lark {

void AssignList(Compiler& compiler, std::string_view list) {
    // Held while it is applied: a value may run functions that change the text the view
    // points into, or empty the cache the form came from.
    const std::shared_ptr<const AssignmentForm> form =
        compiler.expressions().assignments(list, VariableStage::of(compiler).evaluateNesting == 0);
    for (const AssignmentForm::Element& element : form->elements) {
        if (compiler.stopped()) {
            return;
        }
        const std::string value = EvaluateForm(compiler, element.value);
        if (compiler.stopped()) {
            return;
        }
        if (!FitsTextLimit(value.size())) {
            FailValueTooLong(compiler, element.name);
            return;
        }
        if (!VariableStage::of(compiler).varTable.assign(element.name, value)) {
            compiler.fail(compiler.text("Compiler.tableFull", element.name));
            return;
        }
    }
    if (form->unbounded && !compiler.stopped()) {
        compiler.fail(compiler.text("Compiler.unboundedField", compiler.quote(form->text)));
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
    assert(VariableStage::of(compiler).evaluateNesting == 0);
    VariableStage::of(compiler).varTable.compact();
    if (compiler.ui.variablesChanged) {
        compiler.ui.variablesChanged();
    }
}

int32_t NextTemporary(Compiler& compiler) {
    return ++VariableStage::of(compiler).tmpVarCounter;
}

std::string NewTempName(Compiler& compiler) {
    return TemporaryName(NextTemporary(compiler));
}

std::string LookupVariable(const Compiler& compiler, std::string_view name) {
    const std::string* value = VariableStage::of(compiler).varTable.find(name);
    return value != nullptr ? *value : std::string(name);
}

std::string LookupVariable(const Compiler& compiler, std::string_view name, LookupHint& hint) {
    const Variable* variable = VariableStage::of(compiler).varTable.find(name, hint);
    return variable != nullptr ? variable->value : std::string(name);
}

}  // namespace lark
