#include "functions/string_measures.h"

#include <cmath>
#include <optional>

#include "compiler/call_context.h"
#include "compiler/number_text.h"
#include "foundation/text.h"
#include "functions/query_support.h"
#include "hosts/mx_data_access.h"

namespace lark {

namespace {

struct Xyz {
    double x = 0;
    double y = 0;
    double z = 0;
};

// One point of getdist: the point, or the code that says why there is none. `codeBase`
// is -10 for the first point and -20 for the second.
struct DistPoint {
    std::optional<Xyz> point;
    int code = 0;
};

DistPoint FindDistPoint(const MxDataModels& models, std::string_view model, std::string_view label,
                        int32_t p, int codeBase) {
    if (!models.contains(model)) {
        return {std::nullopt, codeBase - 1};
    }
    const MxDataStrings strings = models.item(model)->strings();
    if (!strings.contains(label)) {
        return {std::nullopt, codeBase - 2};
    }
    const std::vector<double> xyz = strings.item(label)->getPointData();
    const int64_t count = static_cast<int64_t>(xyz.size() / 3);
    const int64_t magnitude = p < 0 ? -static_cast<int64_t>(p) : p;
    if (magnitude < 1 || magnitude > count) {
        return {std::nullopt, codeBase - 3};
    }
    const int64_t index = p < 0 ? p + count + 1 : p;
    const size_t at = static_cast<size_t>(3 * index - 3);
    return {Xyz{xyz[at], xyz[at + 1], xyz[at + 2]}, 0};
}

}  // namespace

std::string GetDistFunction(CallContext context, const CallArgs& args) {
    const CallArgs& a = args;
    const std::optional<int32_t> p1 = WholeIndexArgument(a[2]);
    const std::optional<int32_t> p2 = WholeIndexArgument(a[5]);
    if (!p1 || !p2) {
        return FailArguments(context, args, 6);
    }
    context.runCompiledLines();
    if (context.stopped()) {
        return {};
    }
    const MxDataApplication application(context.hosts().mx, 0);
    const MxDataModels models = application.models();
    const DistPoint first = FindDistPoint(models, a[0], a[1], *p1, -10);
    if (!first.point) {
        return std::to_string(first.code);
    }
    const DistPoint second = FindDistPoint(models, a[3], a[4], *p2, -20);
    if (!second.point) {
        return std::to_string(second.code);
    }
    const double dx = second.point->x - first.point->x;
    const double dy = second.point->y - first.point->y;
    const double dz = second.point->z - first.point->z;
    const bool slope = a[6].rfind("slop", 0) == 0;
    return NumberToText(std::sqrt(dx * dx + dy * dy + (slope ? dz * dz : 0.0)));
}

std::string GetLengthFunction(CallContext context, const CallArgs& args) {
    const CallArgs& a = args;
    context.runCompiledLines();
    if (context.stopped()) {
        return {};
    }
    const MxDataApplication application(context.hosts().mx, -1);
    const MxDataModels models = application.models();
    if (!models.contains(a[0])) {
        return FailQuery(context, "Functions.noModel", args, 2, a[0]);
    }
    const std::optional<MxDataString> string = models.item(a[0])->strings().item(a[1]);
    if (!string) {
        return FailQuery(context, "Functions.noString", args, 2, a[1]);
    }
    const std::vector<MxPointRecord> points = string->pointRecords();
    const bool plan = ToLower(a[2]) == "plan";
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const MxPointRecord& from = points[i - 1];
        if (from.discontinuous) {
            continue;
        }
        const double dx = points[i].x - from.x;
        const double dy = points[i].y - from.y;
        const double dz = plan ? 0.0 : points[i].z - from.z;
        length += std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    return NumberToText(length);
}

}  // namespace lark
