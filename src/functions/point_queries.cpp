/*
 * Answers questions about string points and data records through the engine. Each function checks
 * its arguments, flushes the output, stops if the compile has stopped, and then asks. The helpers
 * leave the engine's result code and values in compiler.query, where the functions read them and
 * where they stay after the call. getdata and getchain fail the compile when the engine finds
 * nothing, while getpoint writes a note and goes on.
 */
#include "functions/point_queries.h"

#include <optional>

#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/number_text.h"
#include "compiler/output_lines.h"
#include "foundation/text.h"
#include "functions/query_support.h"

namespace lark {

namespace {

// None stands for a kind that is neither text nor number; its value is the empty text.
enum class FieldKind { Text, Number, None };

// Field k of 1 to 16 as an index into the query results; nullopt outside.
std::optional<size_t> FieldIndex(std::string_view text) {
    const std::optional<int32_t> k = WholeIndexArgument(text);
    // The range applies to the rounded number: "16.4" is field 16, "0.5" rounds to 0 and is
    // refused.
    if (!k || *k < 1 || *k > 16) {
        return std::nullopt;
    }
    return static_cast<size_t>(*k - 1);
}

std::string FieldValue(const Compiler& compiler, FieldKind kind, size_t index) {
    switch (kind) {
        case FieldKind::Text:
            return compiler.query.pointTexts[index];
        case FieldKind::Number:
            return NumberToText(compiler.query.pointNumbers[index]);
        case FieldKind::None:
            break;
    }
    return {};
}

// Asks for the string's information: its number of points becomes pointCount.
int32_t AskStringInfo(Compiler& compiler, std::string_view model, std::string_view label) {
    compiler.query.lastResult =
        compiler.hosts.mx.GetStringInfo(model, label, compiler.query.stringInfo);
    // Set whatever the result was, so callers look at the returned code before they use the count.
    compiler.query.pointCount = static_cast<int32_t>(compiler.query.stringInfo[4]);
    return compiler.query.lastResult;
}

// The point index rule; nullopt when the string's information could not be read.
std::optional<int32_t> ResolvePoint(Compiler& compiler, std::string_view model,
                                    std::string_view label, int32_t p) {
    // A positive index needs no count, so the engine is not asked here; a missing string or point
    // shows up in AskPoint.
    if (p >= 1) {
        return p;
    }
    if (AskStringInfo(compiler, model, label) != kMxOk) {
        return std::nullopt;
    }
    // With 10 points, 0 and -1 both give 10, and -2 gives 9.
    return p == 0 ? compiler.query.pointCount : p + compiler.query.pointCount + 1;
}

// Replaces the numbers and texts of the previous query, which getdata shares.
int32_t AskPoint(Compiler& compiler, std::string_view model, std::string_view label, int32_t p) {
    compiler.query.lastResult = compiler.hosts.mx.GetStringPoint(
        model, label, p, compiler.query.pointNumbers, compiler.query.pointTexts);
    return compiler.query.lastResult;
}

// The "0" is an ordinary result: the compile is not failed.
std::string PointNotFound(Compiler& compiler, std::string_view model, std::string_view label) {
    WriteNote(compiler, compiler.text("Outputs.s7") + "(" + TrimRight(model) + "," +
                            std::string(label) + ")");
    return "0";
}

}  // namespace

std::string GetDataFunction(Compiler& compiler, const CallArgs& args) {
    const CallArgs& a = args;
    const std::optional<int32_t> record = WholeIndexArgument(a[0]);
    const std::optional<size_t> field = FieldIndex(a[2]);
    // Refused before the flush, so a malformed call does not run the output.
    if (!record || !field) {
        return FailCall(compiler, args, 3);
    }
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return {};
    }
    compiler.query.lastResult = compiler.hosts.mx.GetDataRecord(
        *record, compiler.query.pointNumbers, compiler.query.pointTexts);
    if (compiler.query.lastResult != kMxOk) {
        // kMxNoPoint means that the record is missing; any other failure is reported as no string
        // having been asked about.
        const char* key = compiler.query.lastResult == kMxNoPoint ? "Functions.noRecord"
                                                                  : "Functions.noStringAsked";
        return FailQuery(compiler, key, args, 3, a[0]);
    }
    // rfind from position 0 matches at the start alone, so "TXT1" is a text kind and "mytxt" is
    // not.
    const bool text = ToLower(a[1]).rfind("txt", 0) == 0;
    return FieldValue(compiler, text ? FieldKind::Text : FieldKind::Number, *field);
}

std::string GetChainFunction(Compiler& compiler, const CallArgs& args) {
    const CallArgs& a = args;
    const std::optional<int32_t> p = WholeIndexArgument(a[2]);
    if (!p) {
        return FailCall(compiler, args, 3);
    }
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return {};
    }
    const std::optional<int32_t> point = ResolvePoint(compiler, a[0], a[1], *p);
    if (!point) {
        // ResolvePoint fails only after AskStringInfo has stored its code in lastResult. The
        // message names p as the call gave it, not the resolved index.
        return FailLookup(compiler, compiler.query.lastResult, args, 3, a[0], a[1], *p);
    }
    if (AskPoint(compiler, a[0], a[1], *point) != kMxOk) {
        return FailLookup(compiler, compiler.query.lastResult, args, 3, a[0], a[1], *p);
    }
    // Index 3, which getdata reaches as number field 4, holds the chainage.
    return NumberToText(compiler.query.pointNumbers[3]);
}

std::string GetPointFunction(Compiler& compiler, const CallArgs& args) {
    const CallArgs& a = args;
    // An empty p becomes 0, which here asks for the number of points; in getchain 0 is the last
    // point.
    const std::optional<int32_t> p = Trim(a[2]).empty() ? 0 : WholeIndexArgument(a[2]);
    const std::string kind = ToLower(a[3]);
    const FieldKind fieldKind = kind.rfind("txt", 0) == 0   ? FieldKind::Text
                                : kind.rfind("num", 0) == 0 ? FieldKind::Number
                                                            : FieldKind::None;
    const std::optional<size_t> field = FieldIndex(a[4]);
    // The field is required only where it will be read: for p other than 0 with a text or number
    // kind.
    if (!p || (*p != 0 && fieldKind != FieldKind::None && !field)) {
        return FailArguments(compiler, args, 5);
    }
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return {};
    }
    // Has to come before ResolvePoint, which would turn 0 into the last point.
    if (*p == 0) {
        if (AskStringInfo(compiler, a[0], a[1]) != kMxOk) {
            return PointNotFound(compiler, a[0], a[1]);
        }
        return std::to_string(compiler.query.pointCount);
    }
    const std::optional<int32_t> point = ResolvePoint(compiler, a[0], a[1], *p);
    // The order matters: point is dereferenced only once it is known to hold a value.
    if (!point || AskPoint(compiler, a[0], a[1], *point) != kMxOk) {
        return PointNotFound(compiler, a[0], a[1]);
    }
    // A missing field gets this far only with kind None. The point has been queried all the same,
    // so its values are in compiler.query.
    return field ? FieldValue(compiler, fieldKind, *field) : std::string();
}

}  // namespace lark
