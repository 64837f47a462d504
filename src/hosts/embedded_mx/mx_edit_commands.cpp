// "edit,M" ... "999": options that change the strings of model M.
//   005,3=L,6=J        deletes the points after point J
//   005,3=L,9=K        deletes the points before point K (both: keeps K to J)
//   006,3=L,6=J,9=K    deletes the points strictly between J and K; J becomes
//                      discontinuous
//   031,3=L            deletes the string
//   026,3=L,5=CH       inserts a point at chainage CH, interpolated between its neighbours
//   029,GEOM           creates the master string of geometry string GEOM: label "M" and
//                      GEOM's last three characters, partner GEOM, GEOM's points with
//                      their plan length from the first point as chainage; other fields
//                      are not used
// Points are numbered from 1.

#include "foundation/text.h"
#include "hosts/embedded_mx/mx_command_families.h"
#include "hosts/embedded_mx/mx_labels.h"
#include "hosts/embedded_mx/mx_option_block.h"
#include "hosts/embedded_mx/mx_option_fields.h"
#include "hosts/embedded_mx/mx_string_access.h"
#include "hosts/embedded_mx/mx_string_geometry.h"

namespace lark {

namespace {

// The point number in field `number`, which must address a point of the string.
long PointNumber(MxOptionFields& fields, int number, const char* what, const MxString& string) {
    // A number out of range is recorded in the fields object but still returned, so callers must
    // test fields.ok() before they use it as an index. The range is tested only while no field has
    // failed.
    const long point = fields.whole(number, what);
    if (fields.ok() && (point < 1 || point > static_cast<long>(string.points.size()))) {
        fields.fail("string " + string.label + " has " + std::to_string(string.points.size()) +
                    " points: there is no point " + std::to_string(point));
    }
    return point;
}

// Keeps the points from first to last, both included. The work is done on a loaded copy, so a
// failure before the save leaves the stored string as it was.
MxStep TruncateString(MxRunContext& context, const MxModelRef& model, const MxInputLine& line) {
    MxOptionFields fields(line);
    auto string = LoadFromField(context, model, fields, 3, "the string label");
    if (!string) {
        return MxStep::fail(fields.failure());
    }
    // Both limits have defaults below, so without this test a bare 005 would pass as a request to
    // keep the whole string.
    if (!fields.has(6) && !fields.has(9)) {
        return MxStep::fail("005 needs the last point to keep (6=) or the first (9=)");
    }
    const long last = fields.has(6) ? PointNumber(fields, 6, "the last point to keep", *string)
                                    : static_cast<long>(string->points.size());
    const long first =
        fields.has(9) ? PointNumber(fields, 9, "the first point to keep", *string) : 1;
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    // Equal numbers are allowed and keep a single point. The test also keeps both erase ranges
    // below valid.
    if (first > last) {
        return MxStep::fail("the first point to keep (" + std::to_string(first) +
                            ") comes after the last (" + std::to_string(last) + ")");
    }
    auto& points = string->points;
    // The tail goes first, because erasing the head would shift the points and make last address
    // the wrong one. With 10 points, first 3 and last 7, this removes points 8 to 10, the next
    // line points 1 and 2, and five remain.
    points.erase(points.begin() + last, points.end());
    points.erase(points.begin(), points.begin() + (first - 1));
    return SaveOrFail(context, model, *string);
}

MxStep CutOutPoints(MxRunContext& context, const MxModelRef& model, const MxInputLine& line) {
    MxOptionFields fields(line);
    auto string = LoadFromField(context, model, fields, 3, "the string label");
    if (!string) {
        return MxStep::fail(fields.failure());
    }
    const long from = PointNumber(fields, 6, "the point before the gap", *string);
    const long to = PointNumber(fields, 9, "the point after the gap", *string);
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    // Neighbouring points are accepted: with 4 and 5 nothing is erased, but point 4 still becomes
    // discontinuous.
    if (from >= to) {
        return MxStep::fail("the point before the gap (" + std::to_string(from) +
                            ") must come before the point after it (" + std::to_string(to) + ")");
    }
    auto& points = string->points;
    // Point numbers start at 1 and indexes at 0, so begin() + from is already the point after
    // from. With from 3 and to 6, indexes 3 and 4 (points 4 and 5) go, and the flag is set on
    // index 2, which is point 3. That index is not moved by the erase.
    points.erase(points.begin() + from, points.begin() + (to - 1));
    points[from - 1].discontinuous = true;
    return SaveOrFail(context, model, *string);
}

MxStep DeleteString(MxRunContext& context, const MxModelRef& model, const MxInputLine& line) {
    MxOptionFields fields(line);
    const std::string label = fields.label(3, "the string label");
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    // The string is not loaded first: a false result from the store is reported as a missing
    // string.
    if (!context.store.deleteString(model.id, label)) {
        return MxStep::fail(MissingString(label, model));
    }
    return {};
}

MxStep InsertPoint(MxRunContext& context, const MxModelRef& model, const MxInputLine& line) {
    MxOptionFields fields(line);
    auto string = LoadFromField(context, model, fields, 3, "the string label");
    const double chainage = fields.number(5, "the chainage");
    // The chainage is read even when the string could not be loaded, so one test covers both, and
    // the reason comes from the fields object in either case.
    if (!string || !fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    const auto place = PlaceOfChainage(*string, chainage);
    if (!place) {
        const auto [low, high] = ChainageRange(*string);
        return MxStep::fail("chainage " + ShowNumber(chainage) + " lies outside string " +
                            string->label + " (" + ShowNumber(low) + " to " + ShowNumber(high) +
                            ")");
    }
    auto& points = string->points;
    // The size is tested first because a string of one point has no point at segment + 1. The
    // chainages are compared exactly, so a point that is only very close does not stop the
    // insertion. Nothing is saved when a point is found.
    if (points.size() < 2 || points[place->segment].chainage == chainage ||
        points[place->segment + 1].chainage == chainage) {
        return {};  // a point is there already
    }
    MxPoint point = InterpolatePoint(points[place->segment], points[place->segment + 1], place->t);
    // Set to the requested value, so that the new point's chainage does not depend on rounding in
    // the interpolation.
    point.chainage = chainage;
    // The new point goes between the two ends of the segment: for segment 2 it is inserted at
    // index 3, and the old point there and those after it move up by one.
    points.insert(points.begin() + static_cast<long>(place->segment) + 1, point);
    return SaveOrFail(context, model, *string);
}

MxStep CreateMasterString(MxRunContext& context, const MxModelRef& model, const MxInputLine& line) {
    MxOptionFields fields(line);
    const std::string geometry = fields.label(1, "the geometry string");
    if (!fields.ok()) {
        return MxStep::fail(fields.failure());
    }
    std::string label = geometry;
    // Only the first character is replaced, so G001 gives M001. A label that already begins with M
    // comes out unchanged and is refused below, since the string would become its own partner and
    // have its chainages replaced.
    label[0] = 'M';
    if (label == geometry) {
        return MxStep::fail("string " + geometry + " cannot be the geometry of its own master");
    }
    std::string reason;
    // The geometry string is loaded and this copy is turned into the master, so whatever is not
    // reassigned below, such as the coordinates and levels, carries over.
    auto master = LoadExisting(context, model, geometry, reason);
    if (!master) {
        return MxStep::fail(reason);
    }
    const std::vector<double> chainages = PlanChainages(*master);
    for (size_t i = 0; i < chainages.size(); ++i) {
        master->points[i].chainage = chainages[i];
    }
    // The copy must have its new label before the save, so that the master is written and not the
    // geometry string.
    master->label = label;
    master->partner = geometry;
    return SaveOrFail(context, model, *master);
}

MxStep OpenEdit(MxRunContext& context, const MxInputLine& line) {
    auto lookup = FindBlockModel(context, "edit", line.field(1));
    if (!lookup.model) {
        return MxStep::fail(lookup.failure);
    }
    // The model is looked up once, when the block opens. The shared pointer lets the five options
    // use one constant model reference that outlives this function.
    const auto model = std::make_shared<const MxModelRef>(*lookup.model);
    return MxStep::open(
        std::make_unique<MxOptionBlock>("edit", std::map<std::string, MxOptionBlock::Option>{
                                                    {"005", WithState(model, TruncateString)},
                                                    {"006", WithState(model, CutOutPoints)},
                                                    {"031", WithState(model, DeleteString)},
                                                    {"026", WithState(model, InsertPoint)},
                                                    {"029", WithState(model, CreateMasterString)},
                                                }));
}

}  // namespace

// Only the opening verb enters the table. Codes such as 005 belong to the block that OpenEdit
// returns, so another family can use the same code with its own meaning.
void AddEditCommands(MxCommandTable& table) {
    table["edit"] = OpenEdit;
}

}  // namespace lark
