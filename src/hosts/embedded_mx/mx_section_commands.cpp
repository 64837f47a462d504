// "sect,SURFACE[,MASTERMODEL[,TARGETMODEL]]" ... "999": long sections along a master
// string. MASTERMODEL and TARGETMODEL are SURFACE when left out.
//   177,MAST,TRI,TG,,XS,,,XE   the long section of the triangle string TRI of SURFACE
//   171,MAST,,TG,,XS,,,XE      the long section of every string of SURFACE (field 2 is
//                              not used)
// MAST is a string of MASTERMODEL; the section string TG is stored in TARGETMODEL
// (replacing a string of that label). XS and XE are the chainages to cut between; left
// empty, the master string's first and last chainage.
//
// The engine's simplification: a section point is cut at XS, XE, every chainage between
// them that is a multiple of 5, and every master point between them. Its level is that of
// the surface point nearest to it in plan, not a level interpolated on triangles. The
// section point has the plan position of the master string at that chainage, the level
// as its z and the chainage as its chainage.

#include <algorithm>
#include <cmath>
#include <set>

#include "hosts/embedded_mx/mx_command_families.h"
#include "hosts/embedded_mx/mx_option_block.h"
#include "hosts/embedded_mx/mx_option_fields.h"
#include "hosts/embedded_mx/mx_string_access.h"
#include "hosts/embedded_mx/mx_string_geometry.h"

namespace lark {

namespace {

constexpr double kStationInterval = 5;
// A section of more points than this comes from a chainage typed wrong, not from a road:
// cutting it would run for hours and fill the memory.
constexpr double kMostStations = 1e6;

struct SectionBlock {
    MxModelRef surface, masterModel, targetModel;
};

// XS, XE, the multiples of the interval between them and the master's own chainages.
std::vector<double> Stations(const MxString& master, double from, double to) {
    std::set<double> chainages{from, to};
    for (double c = std::floor(from / kStationInterval + 1) * kStationInterval; c < to;
         c += kStationInterval) {
        chainages.insert(c);
    }
    for (const MxPoint& point : master.points) {
        if (point.chainage > from && point.chainage < to) {
            chainages.insert(point.chainage);
        }
    }
    return {chainages.begin(), chainages.end()};
}

// The surface strings: TRI alone, or every string of the surface model.
std::optional<std::vector<MxString>> SurfaceStrings(MxRunContext& context,
                                                    const SectionBlock& block,
                                                    const std::string& triangle,
                                                    std::string& reason) {
    std::vector<MxString> strings;
    if (!triangle.empty()) {
        auto string = LoadExisting(context, block.surface, triangle, reason);
        if (!string) {
            return std::nullopt;
        }
        strings.push_back(std::move(*string));
        return strings;
    }
    for (const MxStringSummary& summary : context.store.strings(block.surface.id)) {
        auto string = LoadExisting(context, block.surface, summary.label, reason);
        if (!string) {
            return std::nullopt;
        }
        strings.push_back(std::move(*string));
    }
    return strings;
}

MxStep CutSection(MxRunContext& context, const SectionBlock& block, const MxInputLine& line,
                  bool alongTriangleString) {
    MxOptionFields fields(line);
    const auto master = LoadFromField(context, block.masterModel, fields, 1, "the master string");
    const std::string triangle =
        alongTriangleString ? fields.label(2, "the triangle string") : std::string();
    const std::string sectionLabel = fields.label(3, "the section string");
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    const std::string& masterLabel = master->label;
    if (master->points.empty()) {
        return MxStep::fail("master string " + masterLabel + " has no points");
    }
    const auto [low, high] = ChainageRange(*master);
    const double from = fields.number(5, "the start chainage", low);
    const double to = fields.number(8, "the end chainage", high);
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    if (from > to || from < low || to > high) {
        return MxStep::fail("the chainages " + ShowNumber(from) + " to " + ShowNumber(to) +
                            " do not lie along master string " + masterLabel + " (" +
                            ShowNumber(low) + " to " + ShowNumber(high) + ")");
    }
    if ((to - from) / kStationInterval > kMostStations) {
        return MxStep::fail("the chainages " + ShowNumber(from) + " to " + ShowNumber(to) +
                            " would give more than " + ShowNumber(kMostStations) +
                            " section points, one every " + ShowNumber(kStationInterval));
    }
    std::string reason;
    const auto surface = SurfaceStrings(context, block, triangle, reason);
    if (!surface) {
        return MxStep::fail(reason);
    }
    std::vector<const MxString*> pointers;
    for (const MxString& string : *surface) {
        pointers.push_back(&string);
    }
    const MxPlanIndex index(PlanPoints(pointers));
    MxString section;
    section.label = sectionLabel;
    for (const double chainage : Stations(*master, from, to)) {
        // Every chainage from the lowest to the highest lies on some segment.
        const auto place = PlaceOfChainage(*master, chainage);
        const MxPoint& start = master->points[place->segment];
        MxPoint point = master->points.size() < 2
                            ? start
                            : InterpolatePoint(start, master->points[place->segment + 1], place->t);
        const auto nearest = index.nearest(point.x, point.y);
        if (!nearest) {
            return MxStep::fail(triangle.empty()
                                    ? "model \"" + block.surface.name +
                                          "\" has no points to take levels from"
                                    : "triangle string " + triangle + " has no points");
        }
        const size_t tag = index.segment(nearest->segment).tag;
        MxPoint cut;
        cut.x = point.x;
        cut.y = point.y;
        cut.z = (*surface)[StringOfTag(tag)].points[PointOfTag(tag)].z;
        cut.chainage = chainage;
        section.points.push_back(cut);
    }
    return SaveOrFail(context, block.targetModel, section);
}

MxStep CutAlongTriangleString(MxRunContext& context, const SectionBlock& block,
                              const MxInputLine& line) {
    return CutSection(context, block, line, true);
}

MxStep CutAlongGroundModel(MxRunContext& context, const SectionBlock& block,
                           const MxInputLine& line) {
    return CutSection(context, block, line, false);
}

MxStep OpenSection(MxRunContext& context, const MxInputLine& line) {
    auto block = std::make_shared<SectionBlock>();
    for (size_t field = 1; field <= 3; ++field) {
        const std::string& name = line.field(field).empty() ? line.field(1) : line.field(field);
        auto lookup = FindBlockModel(context, "sect", name);
        if (!lookup.model) {
            return MxStep::fail(lookup.failure);
        }
        (field == 1   ? block->surface
         : field == 2 ? block->masterModel
                      : block->targetModel) = *lookup.model;
    }
    return MxStep::open(std::make_unique<MxOptionBlock>(
        "sect",
        std::map<std::string, MxOptionBlock::Option>{
            {"177", WithState(std::shared_ptr<const SectionBlock>(block), CutAlongTriangleString)},
            {"171", WithState(std::shared_ptr<const SectionBlock>(block), CutAlongGroundModel)},
        }));
}

}  // namespace

void AddSectionCommands(MxCommandTable& table) {
    table["sect"] = OpenSection;
}

}  // namespace lark
