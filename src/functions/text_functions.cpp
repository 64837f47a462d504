#include "functions/text_functions.h"

#include <optional>

#include "compiler/call_context.h"
#include "compiler/value_limit.h"
#include "foundation/text.h"
#include "functions/function_arguments.h"

namespace lark {

namespace {

// A count or position of at least `lowest`.
std::optional<size_t> CountArgument(std::string_view text, int lowest) {
    const std::optional<int16_t> value = WholeArgument(text);
    if (!value || *value < lowest) {
        return std::nullopt;
    }
    return static_cast<size_t>(*value);
}

// The length of `text` with every `from` replaced by `to`, or nullopt when it would be
// longer than a value may be: counted before anything is built, since a long text
// replacing a short one could otherwise take the machine's memory.
std::optional<size_t> ReplacedLength(std::string_view text, std::string_view from,
                                     std::string_view to) {
    size_t length = text.size();
    if (from.empty() || to.size() <= from.size()) {
        return length;
    }
    const size_t growth = to.size() - from.size();
    for (size_t hit = text.find(from); hit != std::string_view::npos;
         hit = text.find(from, hit + from.size())) {
        if (!FitsTextLimit(length, growth)) {
            return std::nullopt;
        }
        length += growth;
    }
    return length;
}

// Offset 0 becomes position 1, and not found becomes 0.
std::string Position(size_t found) {
    return std::to_string(found == std::string::npos ? 0 : found + 1);
}

}  // namespace

std::string LenFunction(CallContext, const CallArgs& a) {
    return std::to_string(a[0].size());
}

std::string ReplaceFunction(CallContext context, const CallArgs& a) {
    if (!ReplacedLength(a[0], a[1], a[2])) {
        FailValueTooLong(context, a.name);
        return {};
    }
    return ReplaceAll(a[0], a[1], a[2]);
}

std::string FindFunction(CallContext context, const CallArgs& a) {
    if (a[2].empty()) {
        return a[1].empty() ? "0" : Position(a[0].find(a[1]));
    }
    const std::optional<int16_t> direction = WholeArgument(a[2]);
    if (!direction) {
        return FailCall(context, a, 3);
    }
    if (*direction != -1) {
        return {};
    }
    return a[1].empty() ? "0" : Position(a[0].rfind(a[1]));
}

std::string LeftFunction(CallContext context, const CallArgs& a) {
    const std::string& s = a[0];
    const std::optional<size_t> n = CountArgument(a[1], 0);
    return n ? s.substr(0, *n) : FailCall(context, a, 2);
}

std::string RightFunction(CallContext context, const CallArgs& a) {
    const std::string& s = a[0];
    const std::optional<size_t> n = CountArgument(a[1], 0);
    if (!n) {
        return FailCall(context, a, 2);
    }
    return *n >= s.size() ? s : s.substr(s.size() - *n);
}

std::string MidFunction(CallContext context, const CallArgs& a) {
    const bool withLength = !a[2].empty();
    const std::optional<size_t> start = CountArgument(a[1], 1);
    const std::optional<size_t> length = withLength ? CountArgument(a[2], 0) : size_t{1};
    if (!start || !length) {
        return FailCall(context, a, withLength ? 3 : 2);
    }
    return *start > a[0].size() ? std::string() : a[0].substr(*start - 1, *length);
}

}  // namespace lark
