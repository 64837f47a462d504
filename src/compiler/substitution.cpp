#include "compiler/substitution.h"

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/value_limit.h"

namespace lark {

std::string ContinueSubstitution(Compiler& compiler, std::string_view original,
                                 SubstitutionState state) {
    std::string& text = state.text;
    std::string& done = state.done;
    size_t& from = state.from;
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
        if (++state.replacements > kMaxReplacements || state.copied > kMaxCopiedBytes) {
            compiler.fail(compiler.text("Compiler.substitutionWork",
                                        std::to_string(kMaxReplacements),
                                        compiler.quote(original)));
            break;
        }
        const std::string value =
            Evaluate(compiler, std::string_view(text).substr(open + 1, close - open - 1));
        // The line this replacement makes, before it is made.
        if (!FitsTextLimit(done.size() + (open - from), value.size() + (text.size() - close - 1))) {
            FailLineTooLong(compiler, std::string_view(text).substr(open + 1, close - open - 1));
            break;
        }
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
            state.copied += text.size();
        }
    }
    done.append(text, from);
    return std::move(done);
}

}  // namespace lark
