#include "compiler/variables.h"

#include <cstdio>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/fields.h"
#include "foundation/text.h"

namespace lark {

namespace {

// A value that re-creates bars would be substituted forever; these bound one text.
constexpr size_t kMaxReplacements = 100000;
constexpr size_t kMaxCopiedBytes = size_t{256} << 20;

}  // namespace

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
    std::string text(original);
    std::string done;  // the finished part: nothing in it is substituted again
    done.reserve(text.size() + 16);
    size_t from = 0;  // where the unfinished part of `text` begins
    size_t replacements = 0;
    size_t copied = 0;
    while (!compiler.stopped()) {
        const size_t open = text.find('|', from);
        if (open == std::string::npos) {
            break;
        }
        const size_t close = text.find('|', open + 1);
        if (close == std::string::npos) {
            compiler.fail(compiler.text("Compiler.oddBars", compiler.quote(original)));
            break;
        }
        if (++replacements > kMaxReplacements || copied > kMaxCopiedBytes) {
            compiler.fail(compiler.text("Compiler.substitutionWork",
                                        std::to_string(kMaxReplacements),
                                        compiler.quote(original)));
            break;
        }
        const std::string value =
            Evaluate(compiler, std::string_view(text).substr(open + 1, close - open - 1));
        done.append(text, from, open - from);
        if (value.find('|') == std::string::npos) {
            // The value joins the finished part; the rest of the line is not copied for
            // each expression, so a line of many expressions takes time in proportion.
            done += value;
            from = close + 1;
        } else {
            // A value with bars is substituted again, as the line's own text is.
            text = value + text.substr(close + 1);
            from = 0;
            copied += text.size();
        }
    }
    return done.append(text, from);
}

void CompactVariables(Compiler& compiler) {
    compiler.variables.varTable.compact();
    if (compiler.ui.variablesChanged) {
        compiler.ui.variablesChanged();
    }
}

std::string NewTempName(Compiler& compiler) {
    ++compiler.variables.tmpVarCounter;
    char name[32];
    std::snprintf(name, sizeof name, "zTMP%05d",
                  static_cast<int>(compiler.variables.tmpVarCounter));
    return name;
}

std::string LookupVariable(const Compiler& compiler, std::string_view name) {
    const std::string* value = compiler.variables.varTable.find(name);
    return value != nullptr ? *value : std::string(name);
}

std::string LookupVariable(const Compiler& compiler, std::string_view name, LookupHint& hint) {
    const std::string* value = compiler.variables.varTable.find(name, hint);
    return value != nullptr ? *value : std::string(name);
}

}  // namespace lark
