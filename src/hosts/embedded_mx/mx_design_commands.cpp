// "desi,M" ... "999": level design on the strings of model M.
//   131,MAST,REF,TARGET,,C1,,X1,C2,,X2
//       gives every point of TARGET whose chainage lies from C1 to C2 the level of REF
//       plus the crossfall times the point's plan distance from REF. The crossfall runs
//       linearly from X1 at C1 to X2 at C2 (a ratio: -0.025 falls 2.5 cm per metre).
//       A point's chainage is that of its foot on the master string MAST; REF's level and
//       the distance are taken at the point's foot on REF.

#include <algorithm>

#include "hosts/embedded_mx/mx_command_families.h"
#include "hosts/embedded_mx/mx_option_block.h"
#include "hosts/embedded_mx/mx_option_fields.h"
#include "hosts/embedded_mx/mx_string_access.h"
#include "hosts/embedded_mx/mx_string_geometry.h"

namespace lark {

namespace {

struct CrossfallRange {
    double fromChainage, fromCrossfall, toChainage, toCrossfall;

    bool contains(double chainage) const {
        return chainage >= std::min(fromChainage, toChainage) &&
               chainage <= std::max(fromChainage, toChainage);
    }
    double crossfallAt(double chainage) const {
        if (toChainage == fromChainage) {
            return fromCrossfall;
        }
        return fromCrossfall + (toCrossfall - fromCrossfall) * (chainage - fromChainage) /
                                   (toChainage - fromChainage);
    }
};

MxStep DesignCrossfall(MxRunContext& context, const MxModelRef& model, const MxInputLine& line) {
    MxOptionFields fields(line);
    const std::string masterLabel = fields.label(1, "the master string");
    const std::string referenceLabel = fields.label(2, "the reference string");
    const std::string targetLabel = fields.label(3, "the target string");
    CrossfallRange range;
    range.fromChainage = fields.number(5, "the start chainage");
    range.fromCrossfall = fields.number(7, "the start crossfall");
    range.toChainage = fields.number(8, "the end chainage");
    range.toCrossfall = fields.number(10, "the end crossfall");
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    if (targetLabel == referenceLabel || targetLabel == masterLabel) {
        return MxStep::fail("string " + targetLabel + " cannot be designed from itself");
    }
    std::string reason;
    const auto master = LoadExisting(context, model, masterLabel, reason);
    const auto reference =
        master ? LoadExisting(context, model, referenceLabel, reason) : std::nullopt;
    auto target = reference ? LoadExisting(context, model, targetLabel, reason) : std::nullopt;
    if (!target) {
        return MxStep::fail(reason);
    }
    if (master->points.empty() || reference->points.empty()) {
        return MxStep::fail("string " + (master->points.empty() ? masterLabel : referenceLabel) +
                            " has no points");
    }
    const MxPlanIndex masterIndex(PlanSegments({&*master}));
    const MxPlanIndex referenceIndex(PlanSegments({&*reference}));
    for (MxPoint& point : target->points) {
        const auto onMaster = FootOnString(masterIndex, *master, point.x, point.y);
        if (!range.contains(onMaster->at.chainage)) {
            continue;
        }
        const auto onReference = FootOnString(referenceIndex, *reference, point.x, point.y);
        point.z =
            onReference->at.z + range.crossfallAt(onMaster->at.chainage) * onReference->distance;
    }
    return SaveOrFail(context, model, *target);
}

MxStep OpenDesign(MxRunContext& context, const MxInputLine& line) {
    auto lookup = FindBlockModel(context, "desi", line.field(1));
    if (!lookup.model) {
        return MxStep::fail(lookup.failure);
    }
    const auto model = std::make_shared<const MxModelRef>(*lookup.model);
    return MxStep::open(
        std::make_unique<MxOptionBlock>("desi", std::map<std::string, MxOptionBlock::Option>{
                                                    {"131", WithState(model, DesignCrossfall)},
                                                }));
}

}  // namespace

void AddDesignCommands(MxCommandTable& table) {
    table["desi"] = OpenDesign;
}

}  // namespace lark
