#pragma once
// The bar expressions of the source lines compiled lately, found once for each line: where
// each pair of bars stands and the parsed form of the text between them, so that a line
// compiled again (a line of a repeated body) is substituted without being searched, and
// its expressions are evaluated without being looked up by their text. Bounded in lines
// and in bytes like the cache of forms.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "compiler/expression_form.h"

namespace lark {

class Compiler;

struct LineTemplate {
    struct Expression {
        size_t open = 0;   // the position of its first bar in the line
        size_t close = 0;  // and of its second
        ExpressionForm form;
    };
    std::string line;  // the line it was made from
    std::vector<Expression> expressions;

    size_t bytes() const;
};

// The template of a line; nullptr for a line whose bars do not pair, or that has more
// pairs than one substitution replaces: such a line is substituted as any text is, and
// fails there.
std::unique_ptr<LineTemplate> MakeLineTemplate(const std::string& line);

class LineTemplates {
  public:
    static constexpr size_t kMaxLines = 4096;
    static constexpr size_t kMaxBytes = size_t{4} << 20;

    // The template made from exactly this text, kept for the string at this address.
    const LineTemplate* find(const std::string& line) const;
    // Takes the template of the line and gives it back kept, or leaves it with the caller
    // and gives nullptr: a template too large, or a full cache that may not be emptied
    // now because templates in it are in use.
    const LineTemplate* keep(const std::string& line, std::unique_ptr<LineTemplate>& made);

    size_t size() const { return lines_.size(); }

    // Templates in use: a line is being substituted through one of them.
    int inUse = 0;

  private:
    std::unordered_map<const std::string*, std::unique_ptr<LineTemplate>> lines_;
    size_t bytes_ = 0;
};

// SubstituteExpressions of a line that stays as it is while it is substituted (a line of
// a source file), through its template.
std::string SubstituteLine(Compiler& compiler, const std::string& line);

}  // namespace lark
