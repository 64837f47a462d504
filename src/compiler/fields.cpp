#include "compiler/fields.h"

#include <algorithm>
#include <array>
#include <string>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/line_fields.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The first comma after `pos`, or the end of the text.
size_t CommaAfter(std::string_view text, size_t pos) {
    const size_t comma = text.find(',', pos + 1);
    return comma == std::string_view::npos ? text.size() : comma;
}

}  // namespace

std::optional<size_t> NextField(std::string_view text, size_t start) {
    // Only a bracket or quote that opens before the first comma can protect commas.
    // (Looked for before the comma only: a long line is not read to its end for each field.)
    static constexpr std::array<bool, 256> kStops = [] {
        std::array<bool, 256> stops{};
        stops[','] = stops['('] = stops['"'] = true;
        return stops;
    }();
    size_t open = std::string_view::npos;
    size_t quote = std::string_view::npos;
    const char* const data = text.data();
    size_t comma = start;
    for (;; ++comma) {
        while (comma < text.size() && !kStops[static_cast<unsigned char>(data[comma])]) {
            ++comma;
        }
        if (comma >= text.size()) {
            return text.size();
        }
        if (data[comma] == ',') {
            break;
        }
        if (data[comma] == '(') {
            open = std::min(open, comma);
        } else {
            quote = std::min(quote, comma);
        }
    }
    size_t end = comma;
    if (open != std::string_view::npos) {
        const size_t close = MatchParen(text, open, +1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        end = std::max(end, CommaAfter(text, close));
    }
    if (quote != std::string_view::npos) {
        const size_t closing = text.find('"', quote + 1);
        if (closing == std::string_view::npos) {
            return std::nullopt;
        }
        end = std::max(end, CommaAfter(text, closing));
    }
    return end;
}

void FailFieldStep(Compiler& compiler, FieldCursor::Step step, std::string_view line) {
    compiler.fail(compiler.text(
        step == FieldCursor::Step::Unbounded ? "Compiler.unboundedField" : "Compiler.tooManyFields",
        compiler.quote(line)));
}

bool SplitFields(Compiler& compiler, std::string_view text, LineFields& fields) {
    fields.line.assign(text);
    for (std::string& field : fields.fieldTable) {
        field.clear();  // keeps its storage for the next line
    }
    fields.count = 0;
    FieldCursor cursor(fields.line);
    while (true) {
        if (const FieldCursor::Step step = cursor.advance(); step != FieldCursor::Step::Field) {
            FailFieldStep(compiler, step, fields.line);
            return false;
        }
        const std::string_view trimmed = cursor.field();
        std::string& field = fields.fieldTable[cursor.count() - 1];
        if (trimmed.size() >= 2 && trimmed.front() == '|' && trimmed.back() == '|') {
            field = Evaluate(compiler, trimmed.substr(1, trimmed.size() - 2));
            if (compiler.stopped()) {
                return false;
            }
        } else {
            field.assign(trimmed);
        }
        fields.count = cursor.count();
        if (cursor.endsWith(field)) {
            return true;
        }
    }
}

std::optional<FirstField> FirstFieldOf(std::string_view line) {
    const std::optional<size_t> end = NextField(line, 0);
    if (!end) {
        return std::nullopt;
    }
    return FirstField{TrimmedView(line.substr(0, *end)), *end};
}

namespace {

// What one look at a line tells the check of its fields: whether a bar, bracket or quote
// stands in it, and how many commas.
struct LineMarks {
    bool special = false;
    size_t commas = 0;
};

LineMarks MarksOf(std::string_view line) {
    LineMarks marks;
    for (const char c : line) {
        if (c == ',') {
            ++marks.commas;
        } else if (c == '|' || c == '(' || c == '"') {
            marks.special = true;
        }
    }
    return marks;
}

}  // namespace

bool CheckFields(Compiler& compiler, std::string_view line, const FirstField& first) {
    // Without a bracket or quote every comma ends a field, so a line of fewer commas than
    // the fields it may have splits (a field "if" would only end it sooner): the written
    // lines of MX input are mostly such.
    const LineMarks marks = MarksOf(line);
    if (!marks.special && marks.commas < static_cast<size_t>(kMaxFields)) {
        return true;
    }
    if (line.find('|') != std::string_view::npos) {
        // A field in bars would be evaluated: only the split itself does that.
        LineFields fields;
        return SplitFields(compiler, line, fields);
    }
    FieldCursor cursor(line, first);
    while (!cursor.endsWith(cursor.field())) {
        if (const FieldCursor::Step step = cursor.advance(); step != FieldCursor::Step::Field) {
            FailFieldStep(compiler, step, line);
            return false;
        }
    }
    return true;
}

}  // namespace lark
