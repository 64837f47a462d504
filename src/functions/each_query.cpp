#include "functions/each_query.h"

#include <cstdio>

#include "compiler/call_context.h"
#include "foundation/label_pattern.h"
#include "functions/query_support.h"
#include "hosts/mx_data_access.h"

namespace lark {

std::vector<std::string> MatchingLabels(const std::vector<std::string>& labels,
                                        std::string_view pattern) {
    std::vector<std::string> matching;
    for (const std::string& label : labels) {
        if (MatchesLabelPattern(label, pattern)) {
            matching.push_back(label);
        }
    }
    return matching;
}

std::string EachFunction(CallContext context, const CallArgs& args) {
    const CallArgs& a = args;
    context.eachList().clear();  // a failed call never leaves the list of an earlier one
    context.runCompiledLines();
    if (context.stopped()) {
        return {};
    }
    const std::string pattern = FourCharacterPattern(a[1]);
    const MxDataApplication application(context.hosts().mx, 0);
    const MxDataModels models = application.models();
    if (!models.contains(a[0])) {
        return FailQuery(context, "Functions.noModel", args, 2, a[0]);
    }
    std::vector<std::string> labels;
    for (const MxDataString& string : models.item(a[0])->strings()) {
        labels.push_back(string.label());
    }
    context.eachList() = MatchingLabels(labels, pattern);
    char count[16];
    std::snprintf(count, sizeof count, "%07zu", context.eachList().size());
    return std::string("each") + count;
}

}  // namespace lark
