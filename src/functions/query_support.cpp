#include "functions/query_support.h"

#include <cmath>

#include "compiler/call_context.h"
#include "foundation/text.h"
#include "functions/function_arguments.h"
#include "hosts/mx_engine.h"

namespace lark {

std::string CallText(const CallArgs& args, int shown) {
    std::string call = ToLower(args.name) + "(";
    for (int i = 0; i < shown; ++i) {
        // The comma goes before each argument but the first, so a call with nothing shown ends as
        // "name()".
        call += (i > 0 ? "," : "") + args[static_cast<size_t>(i)];
    }
    return call + ")";
}

std::optional<int32_t> WholeIndexArgument(std::string_view text) {
    const std::optional<double> value = NumberArgument(text);
    if (!value) {
        return std::nullopt;
    }
    const double whole = std::nearbyint(*value);
    // Compared while still a double, because converting a value outside the 32-bit range to an
    // integer is undefined. 2147483647.4 rounds to the limit and passes.
    if (whole < INT32_MIN || whole > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(whole);
}

std::string FailArguments(CallContext context, const CallArgs& args, int shown) {
    context.fail(context.text("Messages.s16") + ": " + CallText(args, shown));
    return {};
}

std::string FailQuery(CallContext context, std::string_view key, const CallArgs& args, int shown,
                      std::string_view detail) {
    context.fail(context.text(key, CallText(args, shown), detail));
    return {};
}

std::string FailLookup(CallContext context, int32_t result, const CallArgs& args, int shown,
                       std::string_view model, std::string_view label, int32_t point) {
    switch (result) {
        case kMxNoModel:
            return FailQuery(context, "Functions.noModel", args, shown, model);
        case kMxNoString:
            return FailQuery(context, "Functions.noString", args, shown, label);
        case kMxNoPoint:
            return FailQuery(context, "Functions.noPoint", args, shown, std::to_string(point));
        default:
            return FailQuery(context, "Functions.engineRefused", args, shown,
                             std::to_string(result));
    }
}

}  // namespace lark
