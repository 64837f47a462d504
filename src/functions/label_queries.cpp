#include "functions/label_queries.h"

#include "compiler/call_context.h"
#include "foundation/label_pattern.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

// How many labels can begin with a prefix of this length: 36 for each open place, so 1296 for two
// open places and 1 for a complete label.
int64_t LabelsWithPrefix(size_t prefixLength) {
    int64_t count = 1;
    for (size_t i = prefixLength; i < kLabelSize; ++i) {
        count *= 36;
    }
    return count;
}

// A text of full label size is refused too, as it leaves no place to count in.
bool IsUsablePrefix(std::string_view prefix) {
    return !prefix.empty() && prefix.size() < kLabelSize;
}

// The candidate in lower case with its last character one digit on.
std::string NextCandidate(const std::string& candidate) {
    std::string next = ToLower(candidate);
    const size_t digit = kDigits.find(next.back());
    next.back() = digit + 1 < kDigits.size() ? kDigits[digit + 1] : kDigits.back();
    return next;
}

struct Search {
    MxEngine& mx;
    std::string_view model;

    std::optional<std::string> from(const std::string& candidate) const {
        const Result<int32_t, int32_t> used = mx.countLabels(model, candidate);
        if (!used || *used >= LabelsWithPrefix(candidate.size())) {
            return std::nullopt;
        }
        if (candidate.size() == kLabelSize) {
            return candidate;
        }
        std::string longer = candidate + "0";
        for (size_t tried = 0; tried < kDigits.size(); ++tried) {
            if (auto found = from(longer)) {
                return found;
            }
            longer = NextCandidate(longer);
        }
        return std::nullopt;
    }
};

}  // namespace

std::optional<std::string> FreeLabelSearch(MxEngine& mx, std::string_view model,
                                           std::string_view prefix) {
    return Search{mx, model}.from(std::string(prefix));
}

std::string GetNextLabelFunction(CallContext context, const CallArgs& args) {
    const CallArgs& a = args;
    context.runCompiledLines();
    if (context.stopped() || !context.mx().modelExists(a[0]) || !IsUsablePrefix(a[1])) {
        return {};
    }
    return context.mx().nextLabel(a[0], a[1]).value_or(std::string());
}

std::string GetFreeLabelFunction(CallContext context, const CallArgs& args) {
    const CallArgs& a = args;
    context.runCompiledLines();
    if (context.stopped() || !context.mx().modelExists(a[0]) || !IsUsablePrefix(a[1])) {
        return {};
    }
    return FreeLabelSearch(context.hosts().mx, a[0], a[1]).value_or("");
}

}  // namespace lark
