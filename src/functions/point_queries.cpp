#include "functions/point_queries.h"

#include <optional>

#include "compiler/call_context.h"
#include "compiler/number_text.h"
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

// What the engine answered about one point or record: kMxOk or its failure, and the
// point's fields when it was found.
struct PointAnswer {
    int32_t result = kMxOk;
    MxPointNumbers numbers{};
    MxPointTexts texts;
};

std::string FieldValue(const PointAnswer& answer, FieldKind kind, size_t index) {
    switch (kind) {
        case FieldKind::Text:
            return answer.texts[index];
        case FieldKind::Number:
            return NumberToText(answer.numbers[index]);
        case FieldKind::None:
            break;
    }
    return {};
}

// The string's number of points, or the engine's failure.
struct PointCount {
    int32_t result = kMxOk;
    int32_t count = 0;
};

PointCount AskPointCount(CallContext context, std::string_view model, std::string_view label) {
    MxStringInfo info{};
    const int32_t result = context.mx().getStringInfo(model, label, info);
    return {result, static_cast<int32_t>(info[4])};
}

// The point index rule: p >= 1 counts from the start, 0 is the last point, a negative p
// counts back from the end. The engine's failure when the string's information could not
// be read.
PointCount ResolvePoint(CallContext context, std::string_view model, std::string_view label,
                        int32_t p) {
    if (p >= 1) {
        return {kMxOk, p};
    }
    const PointCount points = AskPointCount(context, model, label);
    if (points.result != kMxOk) {
        return points;
    }
    return {kMxOk, p == 0 ? points.count : p + points.count + 1};
}

PointAnswer AskPoint(CallContext context, std::string_view model, std::string_view label,
                     int32_t p) {
    PointAnswer answer;
    answer.result = context.mx().getStringPoint(model, label, p, answer.numbers, answer.texts);
    return answer;
}

std::string PointNotFound(CallContext context, std::string_view model, std::string_view label) {
    context.note(context.text("Outputs.s7") + "(" + TrimRight(model) + "," + std::string(label) +
                 ")");
    return "0";
}

}  // namespace

std::string GetDataFunction(CallContext context, const CallArgs& args) {
    const CallArgs& a = args;
    const std::optional<int32_t> record = WholeIndexArgument(a[0]);
    const std::optional<size_t> field = FieldIndex(a[2]);
    if (!record || !field) {
        return FailCall(context, args, 3);
    }
    context.runCompiledLines();
    if (context.stopped()) {
        return {};
    }
    PointAnswer answer;
    answer.result = context.mx().getDataRecord(*record, answer.numbers, answer.texts);
    if (answer.result != kMxOk) {
        const char* key =
            answer.result == kMxNoPoint ? "Functions.noRecord" : "Functions.noStringAsked";
        return FailQuery(context, key, args, 3, a[0]);
    }
    const bool text = ToLower(a[1]).rfind("txt", 0) == 0;
    return FieldValue(answer, text ? FieldKind::Text : FieldKind::Number, *field);
}

std::string GetChainFunction(CallContext context, const CallArgs& args) {
    const CallArgs& a = args;
    const std::optional<int32_t> p = WholeIndexArgument(a[2]);
    if (!p) {
        return FailCall(context, args, 3);
    }
    context.runCompiledLines();
    if (context.stopped()) {
        return {};
    }
    const PointCount point = ResolvePoint(context, a[0], a[1], *p);
    if (point.result != kMxOk) {
        return FailLookup(context, point.result, args, 3, a[0], a[1], *p);
    }
    const PointAnswer answer = AskPoint(context, a[0], a[1], point.count);
    if (answer.result != kMxOk) {
        return FailLookup(context, answer.result, args, 3, a[0], a[1], *p);
    }
    return NumberToText(answer.numbers[3]);
}

std::string GetPointFunction(CallContext context, const CallArgs& args) {
    const CallArgs& a = args;
    const std::optional<int32_t> p = Trim(a[2]).empty() ? 0 : WholeIndexArgument(a[2]);
    const std::string kind = ToLower(a[3]);
    const FieldKind fieldKind = kind.rfind("txt", 0) == 0   ? FieldKind::Text
                                : kind.rfind("num", 0) == 0 ? FieldKind::Number
                                                            : FieldKind::None;
    const std::optional<size_t> field = FieldIndex(a[4]);
    if (!p || (*p != 0 && fieldKind != FieldKind::None && !field)) {
        return FailArguments(context, args, 5);
    }
    context.runCompiledLines();
    if (context.stopped()) {
        return {};
    }
    if (*p == 0) {
        const PointCount points = AskPointCount(context, a[0], a[1]);
        if (points.result != kMxOk) {
            return PointNotFound(context, a[0], a[1]);
        }
        return std::to_string(points.count);
    }
    const PointCount point = ResolvePoint(context, a[0], a[1], *p);
    if (point.result != kMxOk) {
        return PointNotFound(context, a[0], a[1]);
    }
    const PointAnswer answer = AskPoint(context, a[0], a[1], point.count);
    if (answer.result != kMxOk) {
        return PointNotFound(context, a[0], a[1]);
    }
    return field ? FieldValue(answer, fieldKind, *field) : std::string();
}

}  // namespace lark
