/*
 * Evaluates a setting's name and stops the run when the name comes back unchanged.
 */
#include "commands/required_setting.h"

#include "compiler/compiler.h"
#include "compiler/evaluator.h"

namespace lark {

std::optional<std::string> RequiredSetting(Compiler& compiler, std::string_view name,
                                           std::string_view command) {
    std::string value = Evaluate(compiler, name);
    if (compiler.stopped()) {
        return std::nullopt;
    }
    // A variable that holds exactly its own name also counts as unset.
    if (value == name) {
        compiler.fail(compiler.text("Spreadsheet.settingUnset", name, command));
        return std::nullopt;
    }
    return value;
}

}  // namespace lark
