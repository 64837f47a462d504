#include "compiler/line_templates.h"

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/substitution.h"
#include "compiler/value_limit.h"
#include "compiler/variables.h"

namespace lark {

namespace {

// Counts a template in use while a line is substituted through it.
class TemplateInUse {
  public:
    explicit TemplateInUse(int& count) : count_(count) { ++count_; }
    ~TemplateInUse() { --count_; }
    TemplateInUse(const TemplateInUse&) = delete;
    TemplateInUse& operator=(const TemplateInUse&) = delete;

  private:
    int& count_;
};

// The substitution of the line as SubstituteExpressions does it, with the bars found
// beforehand: as long as no value holds a bar, the rest of the line is the line's own
// text, whose pairs of bars are those of the template.
void SubstituteThrough(Compiler& compiler, const LineTemplate& made, std::string& done) {
    const std::string& line = made.line;
    done.clear();
    size_t from = 0;
    size_t replacements = 0;
    for (const LineTemplate::Expression& expression : made.expressions) {
        if (compiler.stopped()) {
            break;
        }
        ++replacements;
        done.append(line, from, expression.open - from);
        const size_t valueStart = done.size();
        EvaluateFormInto(compiler, expression.form, done);
        if (!FitsTextLimit(done.size(), line.size() - expression.close - 1)) {
            FailLineTooLong(compiler,
                            std::string_view(line).substr(expression.open + 1,
                                                          expression.close - expression.open - 1));
            break;
        }
        if (done.find('|', valueStart) == std::string::npos) {
            from = expression.close + 1;
            continue;
        }
        SubstitutionState state;
        state.text = done.substr(valueStart) + line.substr(expression.close + 1);
        done.resize(valueStart);
        state.done = std::move(done);
        state.replacements = replacements;
        state.copied = state.text.size();
        done = ContinueSubstitution(compiler, line, std::move(state));
        return;
    }
    done.append(line, from);
}

}  // namespace

size_t LineTemplate::bytes() const {
    size_t total = sizeof(LineTemplate) + line.capacity();
    for (const Expression& expression : expressions) {
        total += sizeof(Expression) + expression.form.bytes();
    }
    return total;
}

std::unique_ptr<LineTemplate> MakeLineTemplate(const std::string& line) {
    auto made = std::make_unique<LineTemplate>();
    made->line = line;
    for (size_t open = line.find('|'); open != std::string::npos; open = line.find('|', open)) {
        const size_t close = line.find('|', open + 1);
        if (close == std::string::npos || made->expressions.size() == kMaxReplacements) {
            return nullptr;
        }
        made->expressions.push_back(LineTemplate::Expression{
            open, close,
            ParseExpression(std::string_view(line).substr(open + 1, close - open - 1))});
        open = close + 1;
    }
    return made;
}

const LineTemplate* LineTemplates::find(const std::string& line) const {
    const auto hit = lines_.find(&line);
    return hit != lines_.end() && hit->second->line == line ? hit->second.get() : nullptr;
}

const LineTemplate* LineTemplates::keep(const std::string& line,
                                        std::unique_ptr<LineTemplate>& made) {
    const size_t bytes = made->bytes() + 64;  // and the map's node
    if (bytes > kMaxBytes / 16) {
        return nullptr;
    }
    // Nothing kept is dropped while a line is substituted through a template.
    const auto old = lines_.find(&line);  // a template of what was stored here before
    const bool full = lines_.size() >= kMaxLines || bytes_ + bytes > kMaxBytes;
    if (inUse > 0 && (old != lines_.end() || full)) {
        return nullptr;
    }
    if (old != lines_.end()) {
        bytes_ -= old->second->bytes() + 64;
        lines_.erase(old);
    }
    if (full) {
        lines_.clear();
        bytes_ = 0;
    }
    bytes_ += bytes;
    const LineTemplate* kept = made.get();
    lines_.emplace(&line, std::move(made));
    return kept;
}

void SubstituteLine(Compiler& compiler, const std::string& line, std::string& written) {
    if (line.find('|') == std::string::npos) {
        written = line;
        return;
    }
    LineTemplates& templates = compiler.lineTemplates();
    const LineTemplate* kept = templates.find(line);
    std::unique_ptr<LineTemplate> made;
    if (kept == nullptr) {
        made = MakeLineTemplate(line);
        if (made == nullptr) {
            written = SubstituteExpressions(compiler, line);
            return;
        }
        kept = templates.keep(line, made);
    }
    const TemplateInUse use(templates.inUse);
    SubstituteThrough(compiler, kept != nullptr ? *kept : *made, written);
}

}  // namespace lark
