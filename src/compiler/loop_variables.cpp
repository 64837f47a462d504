#include "compiler/loop_variables.h"

#include <array>
#include <cstdint>
#include <tuple>

#include "compiler/compiler.h"
#include "compiler/fields.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "compiler/run_warnings.h"
#include "compiler/source_stage.h"
#include "compiler/value_limit.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"

namespace lark {

namespace {

// Whether the text is read by the evaluator as one name and nothing else: no operator,
// bracket, quote, bar or blank. Its value is then the variable of that name, or the text.
bool IsLoneName(std::string_view text) {
    return text.find_first_of("&+-*/^()\"| \t") == std::string_view::npos;
}

// The data-field variables: their names, written once, and where each was found last.
enum class FieldKind : uint8_t { Single, Start, End };
constexpr std::string_view kSuffixes[] = {"", "_s", "_e"};

const std::string& FieldName(int field, FieldKind kind) {
    static const std::array<std::string, 3 * kDataFields> names = [] {
        std::array<std::string, 3 * kDataFields> made;
        for (size_t k = 0; k < 3; ++k) {
            for (int field = 1; field <= kDataFields; ++field) {
                made[k * kDataFields + static_cast<size_t>(field - 1)] =
                    FieldVariable(field, kSuffixes[k]);
            }
        }
        return made;
    }();
    return names[static_cast<size_t>(kind) * kDataFields + static_cast<size_t>(field - 1)];
}

LookupHint& FieldHint(Compiler& compiler, int field, FieldKind kind) {
    static_assert(std::tuple_size_v<decltype(Variables::fieldHints)> == 3 * kDataFields);
    return VariableStage::of(compiler)
        .fieldHints[static_cast<size_t>(kind) * kDataFields + static_cast<size_t>(field - 1)];
}

// The value of the field variable, or its name when it is not set.
std::string_view FieldValue(Compiler& compiler, int field, FieldKind kind) {
    const std::string& name = FieldName(field, kind);
    const Variable* variable =
        VariableStage::of(compiler).varTable.find(name, FieldHint(compiler, field, kind));
    return variable != nullptr ? std::string_view(variable->value) : std::string_view(name);
}

void SetFieldVariable(Compiler& compiler, int field, FieldKind kind, std::string_view value) {
    const std::string& name = FieldName(field, kind);
    if (!FitsTextLimit(value.size())) {
        FailValueTooLong(compiler, name);
    } else if (!VariableStage::of(compiler).varTable.assign(name, value,
                                                            FieldHint(compiler, field, kind))) {
        compiler.fail(compiler.text("Compiler.tableFull", name));
    }
}

// A name that evaluates to itself counts as unset, whatever the table holds.
bool Exists(Compiler& compiler, int field, FieldKind kind) {
    return FieldValue(compiler, field, kind) != FieldName(field, kind);
}

}  // namespace

void SetLoopVariable(Compiler& compiler, std::string_view name, std::string_view value) {
    if (!FitsTextLimit(value.size())) {
        FailValueTooLong(compiler, name);
    } else if (!VariableStage::of(compiler).varTable.assign(name, value)) {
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
    std::string name = "f";
    if (field >= 0 && field < 100) {  // the field numbers of a data line, without to_string
        if (field >= 10) {
            name += static_cast<char>('0' + field / 10);
        }
        name += static_cast<char>('0' + field % 10);
    } else {
        name += std::to_string(field);
    }
    return name.append(suffix);
}

void AssignDataFields(Compiler& compiler, std::string_view line, std::string_view suffix) {
    const FieldKind kind = suffix.empty()           ? FieldKind::Single
                           : suffix == kSuffixes[1] ? FieldKind::Start
                                                    : FieldKind::End;
    const std::string substituted = SubstituteExpressions(compiler, line);
    LineFields fields;
    if (compiler.stopped() || !SplitFields(compiler, substituted, fields)) {
        return;
    }
    if (fields.count > static_cast<size_t>(kDataFields)) {
        Warn(compiler, compiler.text("Compiler.warnDataFields", std::to_string(fields.count),
                                     std::to_string(kDataFields)));
    }
    std::string assignment;  // f<i><suffix>=<field i>, its storage kept from field to field
    for (int i = 1; i <= kDataFields && !compiler.stopped(); ++i) {
        // The fields differ from line to line: a field that is a name or a number alone
        // is looked up as the evaluator would, without a parsed form kept for one use.
        if (IsLoneName(fields[i - 1])) {
            SetFieldVariable(compiler, i, kind, LookupVariable(compiler, fields[i - 1]));
            continue;
        }
        assignment = FieldVariable(i, suffix);
        assignment.append("=").append(fields[i - 1]);
        AssignList(compiler, assignment);
    }
}

void ShiftPairFields(Compiler& compiler) {
    for (int i = 1; i <= kDataFields && !compiler.stopped(); ++i) {
        if (Exists(compiler, i, FieldKind::Start)) {
            SetFieldVariable(compiler, i, FieldKind::Start, "");
        }
        // Copied as it stands: evaluated again, a quoted "p,q" would be cut at its comma
        // and "A-02" would become -2, so the next pair would not start with this line.
        if (Exists(compiler, i, FieldKind::End)) {
            const std::string value(FieldValue(compiler, i, FieldKind::End));
            SetFieldVariable(compiler, i, FieldKind::Start, value);
        }
    }
}

void MarkRepetition(Compiler& compiler, int64_t repetition, int dataLine) {
    SourceFrame& inserting = SourceStage::of(compiler).frames.back();
    inserting.repetition = repetition;
    inserting.dataLine = repetition != 0 ? dataLine : 0;
}

InsertLineMark::InsertLineMark(Compiler& compiler)
    : frame_(SourceStage::of(compiler).frames.back()), before_(frame_.insertLine) {
    frame_.insertLine = frame_.lineNumber;
}

InsertLineMark::~InsertLineMark() {
    frame_.insertLine = before_;
}

}  // namespace lark
