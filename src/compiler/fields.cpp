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

bool SplitFields(Compiler& compiler, std::string_view text, LineFields& fields) {
    fields.line.assign(text);
    for (std::string& field : fields.fieldTable) {
        field.clear();  // keeps its storage for the next line
    }
    fields.count = 0;
    const std::string& line = fields.line;
    size_t start = 0;
    size_t count = 0;
    while (true) {
        const std::optional<size_t> end = NextField(line, start);
        if (!end) {
            compiler.fail(compiler.text("Compiler.unboundedField", compiler.quote(line)));
            return false;
        }
        if (count == fields.fieldTable.size()) {
            compiler.fail(compiler.text("Compiler.tooManyFields", compiler.quote(line)));
            return false;
        }
        const std::string_view trimmed =
            TrimmedView(std::string_view(line).substr(start, *end - start));
        std::string& field = fields.fieldTable[count];
        if (trimmed.size() >= 2 && trimmed.front() == '|' && trimmed.back() == '|') {
            field = Evaluate(compiler, trimmed.substr(1, trimmed.size() - 2));
            if (compiler.stopped()) {
                return false;
            }
        } else {
            field.assign(trimmed);
        }
        const bool isIf = field.size() == 2 && EqualsNoCase(field, "if");
        ++count;
        fields.count = count;
        // A comma in the last position ends the line without opening an empty field.
        if (isIf || *end + 1 >= line.size()) {
            return true;
        }
        start = *end + 1;
    }
}

std::optional<FirstField> FirstFieldOf(std::string_view line) {
    const std::optional<size_t> end = NextField(line, 0);
    if (!end) {
        return std::nullopt;
    }
    return FirstField{TrimmedView(line.substr(0, *end)), *end};
}

bool CheckFields(Compiler& compiler, std::string_view line, const FirstField& first) {
    if (line.find('|') != std::string_view::npos) {
        // A field in bars would be evaluated: only the split itself does that.
        LineFields fields;
        return SplitFields(compiler, line, fields);
    }
    std::string_view field = first.text;
    size_t end = first.end;
    for (size_t count = 1;; ++count) {
        if ((field.size() == 2 && EqualsNoCase(field, "if")) || end + 1 >= line.size()) {
            return true;
        }
        const size_t start = end + 1;
        const std::optional<size_t> next = NextField(line, start);
        if (!next) {
            compiler.fail(compiler.text("Compiler.unboundedField", compiler.quote(line)));
            return false;
        }
        if (count == static_cast<size_t>(kMaxFields)) {
            compiler.fail(compiler.text("Compiler.tooManyFields", compiler.quote(line)));
            return false;
        }
        field = TrimmedView(line.substr(start, *next - start));
        end = *next;
    }
}

}  // namespace lark
