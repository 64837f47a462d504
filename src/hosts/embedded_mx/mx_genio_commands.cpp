// GENIO: "over,PATH,genio" chooses where listings go, and "geni,M" ... "999" lists the
// strings of model M or stores strings in it.
//
// Inside the block:
//   001format(8f12.3,4a4)  the layout of point lines (also written "001,FORMAT (...)")
//   003,ordr,4=1,d1,d2...  the numeric dimensions of the columns, in column order;
//                          4=2 gives the text dimensions instead
//   019,PATTERN,4=1        adds the strings whose labels match to the selection
//   019,4=-1               closes the selection; the next 019 starts a new one
//   081                    lists the selection; 081,LABEL lists one string
//   086,MAST,FIRST,SECOND  lists the crossfall records of FIRST and SECOND along master
//                          string MAST, in the layout the superelevation diagram reads:
//                          a title, a heading, and per master point a line with its
//                          chainage (10 columns) and the number of strings found (8), a
//                          line of 10 blanks and the plan distance from the master point
//                          and the level of the nearest point of FIRST, then of SECOND
//                          (8 columns each); a record "999999.999       0" ends it
//   080,LABEL[,PARTNER]    stores a string from the point lines that follow, up to the
//                          terminator line (or a line 080,... or 999, which then runs);
//                          the first string stored in a model that does not exist
//                          creates it, so a listing can be read into a new model
// A title line beginning with GENIO is passed over, so a listing reads back as input.
// Lines beginning with a blank are notes, except a point line outside a string, which
// stops the run (a point at 0,0 before it read as the terminator).

#include <algorithm>
#include <cstdio>

#include "foundation/text.h"
#include "hosts/embedded_mx/mx_command_families.h"
#include "hosts/embedded_mx/mx_config.h"
#include "hosts/embedded_mx/mx_genio_listing.h"
#include "hosts/embedded_mx/mx_labels.h"
#include "hosts/embedded_mx/mx_option_fields.h"
#include "hosts/embedded_mx/mx_point_stream.h"
#include "hosts/embedded_mx/mx_string_access.h"
#include "hosts/embedded_mx/mx_string_geometry.h"

namespace lark {

namespace {

bool BeginsWithCode(std::string_view text, std::string_view code) {
    const std::string trimmed = Trim(text);
    return trimmed.size() >= code.size() && trimmed.compare(0, code.size(), code) == 0 &&
           (trimmed.size() == code.size() || trimmed[code.size()] < '0' ||
            trimmed[code.size()] > '9');
}

class GenioBlock : public MxBlock {
  public:
    explicit GenioBlock(std::string modelName) : modelName_(std::move(modelName)) {}

    bool keepsInMemory(const MxInputLine& line) const override {
        return reading_ && isPointLine(line);
    }

    MxStep line(MxRunContext& context, const MxInputLine& line) override {
        if (reading_) {
            if (isPointLine(line)) {
                return readPoint(line);
            }
            if (IsTerminatorLine(line.text)) {
                return storeString(context);
            }
            if (MxStep stored = storeString(context); !stored.ok()) {
                return stored;
            }
        }
        if (isStrayPointLine(line.text)) {
            return MxStep::fail(
                "a point line outside a string: a line before it at 0,0 may have ended the string");
        }
        if (IsNoteLine(line.text) || StartsWithNoCase(line.text, "GENIO")) {
            return {};
        }
        if (BeginsWithCode(line.text, "001")) {
            return setFormat(line);
        }
        const std::string code = line.verb();
        if (code == "999") {
            return close(context);
        }
        if (code == "003") {
            return setOrder(line);
        }
        if (code == "019") {
            return select(context, line);
        }
        if (code == "081") {
            return list(context, line);
        }
        if (code == "086") {
            return listCrossfalls(context, line);
        }
        if (code == "080") {
            return startString(line);
        }
        return MxStep::fail("geni has no option \"" + line.field(0) + "\"");
    }

    std::string unfinished() const override {
        if (reading_) {
            return "the points of string " + reading_->label + " have no terminator line";
        }
        return "the geni block is not closed by 999";
    }

  private:
    // While a string is read, every line but its terminator, 080 and 999 is a point line.
    // A code of digits is the same in any case: the first field is looked at as it stands.
    static bool isPointLine(const MxInputLine& line) {
        if (IsTerminatorLine(line.text)) {
            return false;
        }
        const std::string& code = line.field(0);
        return code != "080" && code != "999";
    }

    // A line whose first two columns hold numbers is a point, not a note: outside a string
    // it is one that a point at 0,0 (read as the terminator) cut off from its string.
    static bool isStrayPointLine(std::string_view text) {
        const std::string_view first = text.substr(0, std::min(text.size(), kMxNumberWidth));
        const std::string_view second =
            text.size() > kMxNumberWidth ? text.substr(kMxNumberWidth, kMxNumberWidth) : "";
        return ParseMxNumber(first) && ParseMxNumber(second);
    }

    MxStep setFormat(const MxInputLine& line) {
        std::string reason;
        auto format = ParseGenioFormat(line.text, reason);
        if (!format) {
            return MxStep::fail(reason);
        }
        format_ = std::move(*format);
        return {};
    }

    MxStep setOrder(const MxInputLine& line) {
        MxOptionFields fields(line);
        if (!EqualsNoCase(fields.text(1), "ordr")) {
            return MxStep::fail("003 knows only ordr, not \"" + fields.text(1) + "\"");
        }
        const long set = fields.whole(4, "the dimension set (1 numbers, 2 texts)");
        std::vector<long> listed;
        for (int number = 5; number <= fields.lastNumber(); ++number) {
            listed.push_back(fields.whole(number, "a dimension"));
        }
        if (!fields.ok()) {
            return MxStep::fail(fields.failure());
        }
        std::string reason;
        if (set == 1) {
            reason = Reorder(order_.numeric, listed, kMxNumericDimensions);
        } else if (set == 2) {
            reason = Reorder(order_.text, listed, kMxTextDimensions);
        } else {
            reason = "the dimension set (field 4) is 1 for numbers or 2 for texts";
        }
        return reason.empty() ? MxStep{} : MxStep::fail(reason);
    }

    MxStep select(MxRunContext& context, const MxInputLine& line) {
        MxOptionFields fields(line);
        const long mode = fields.whole(4, "the selection mode (1 add, -1 close)");
        if (!fields.ok()) {
            return MxStep::fail(fields.failure());
        }
        if (mode == -1) {
            selectionClosed_ = true;
            return {};
        }
        if (mode != 1) {
            return MxStep::fail("the selection mode (field 4) is 1 to add or -1 to close");
        }
        if (!fields.has(1)) {
            return MxStep::fail("019 needs a label pattern (field 1)");
        }
        if (selectionClosed_ || !selection_) {
            selection_.emplace();
            selectionClosed_ = false;
        }
        const auto model = existingModel(context);
        if (!model) {
            return MxStep::fail(missingModel());
        }
        const std::string pattern = SelectionPattern(fields.text(1));
        bool matched = false;
        for (const MxStringSummary& string : context.store.strings(model->id)) {
            if (MatchesLabelPattern(string.label, pattern)) {
                matched = true;
                if (std::find(selection_->begin(), selection_->end(), string.label) ==
                    selection_->end()) {
                    selection_->push_back(string.label);
                }
            }
        }
        if (!matched && !HasWildcards(pattern)) {
            return MxStep::fail(MissingString(pattern, *model));
        }
        return {};
    }

    MxStep list(MxRunContext& context, const MxInputLine& line) {
        std::vector<std::string> labels;
        if (!line.field(1).empty()) {
            MxOptionFields fields(line);
            labels.push_back(fields.label(1, "the string label"));
            if (!fields.ok()) {
                return MxStep::fail(fields.failure());
            }
        } else if (selection_) {
            labels = *selection_;
        } else {
            return MxStep::fail("081 has nothing to list: select strings with 019 first");
        }
        const auto model = existingModel(context);
        if (!model) {
            return MxStep::fail(missingModel());
        }
        if (!titleWritten_) {
            if (std::string reason = AppendToListing(context, ListingTitle(model->name));
                !reason.empty()) {
                return MxStep::fail(reason);
            }
            titleWritten_ = true;
        }
        for (const std::string& label : labels) {
            std::string reason;
            const auto string = LoadExisting(context, *model, label, reason);
            if (!string) {
                return MxStep::fail(reason);
            }
            std::string text;
            if (!AppendStringListing(text, *string, format_, order_, reason)) {
                return MxStep::fail(reason);
            }
            if (reason = AppendToListing(context, text); !reason.empty()) {
                return MxStep::fail(reason);
            }
        }
        return {};
    }

    MxStep listCrossfalls(MxRunContext& context, const MxInputLine& line) {
        MxOptionFields fields(line);
        const std::string masterLabel = fields.label(1, "the master string");
        const std::string firstLabel = fields.label(2, "the first string");
        const std::string secondLabel = fields.label(3, "the second string");
        if (!fields.ok()) {
            return MxStep::fail(fields.failure());
        }
        const auto model = existingModel(context);
        if (!model) {
            return MxStep::fail(missingModel());
        }
        std::string reason;
        const auto master = LoadExisting(context, *model, masterLabel, reason);
        const auto first =
            master ? LoadExisting(context, *model, firstLabel, reason) : std::nullopt;
        const auto second =
            first ? LoadExisting(context, *model, secondLabel, reason) : std::nullopt;
        if (!second) {
            return MxStep::fail(reason);
        }
        std::string text =
            ListingTitle(model->name) + "  chainage  points  offset   level  offset   level\r\n";
        const MxPlanIndex firstIndex(PlanSegments({&*first}));
        const MxPlanIndex secondIndex(PlanSegments({&*second}));
        char buffer[96];
        for (const MxPoint& point : master->points) {
            const auto onFirst = FootOnString(firstIndex, *first, point.x, point.y);
            const auto onSecond = FootOnString(secondIndex, *second, point.x, point.y);
            const int found = (onFirst ? 1 : 0) + (onSecond ? 1 : 0);
            std::snprintf(buffer, sizeof buffer, "%10.3f%8d\r\n", point.chainage, found);
            text += buffer;
            text += std::string(10, ' ');
            for (const auto& foot : {onFirst, onSecond}) {
                if (foot) {
                    std::snprintf(buffer, sizeof buffer, "%8.3f%8.3f", foot->distance, foot->at.z);
                    text += buffer;
                }
            }
            text += "\r\n";
        }
        text += "999999.999       0\r\n";
        if (reason = AppendToListing(context, text); !reason.empty()) {
            return MxStep::fail(reason);
        }
        return {};
    }

    MxStep startString(const MxInputLine& line) {
        MxOptionFields fields(line);
        ReadingString string;
        string.label = fields.label(1, "the string label");
        if (fields.has(2)) {
            string.partner = fields.label(2, "the partner label");
        }
        if (!fields.ok()) {
            return MxStep::fail(fields.failure());
        }
        written_ = {};
        points_.take();
        reading_ = std::move(string);
        return {};
    }

    // Each point goes into the string's blobs as it is read, so a string of millions of
    // points takes tens of bytes a point, not a whole MxPoint.
    MxStep readPoint(const MxInputLine& line) {
        if (line.text.empty()) {
            return {};
        }
        std::string reason;
        if (!ParsePointLine(line.text, format_, order_, point_, written_, reason)) {
            return MxStep::fail("point " + std::to_string(points_.size() + 1) + " of string " +
                                reading_->label + ": " + reason);
        }
        points_.append(point_, written_.numbers, written_.texts);
        return {};
    }

    // The model is created with the first string stored in it.
    MxStep storeString(MxRunContext& context) {
        MxEncodedString string{
            std::move(reading_->label), std::move(reading_->partner), points_.size(),
            points_.numberDims(),       points_.textDims(),           points_.take()};
        reading_.reset();
        auto model = existingModel(context);
        if (!model && context.store.createModel(modelName_)) {
            model = existingModel(context);
        }
        if (!model) {
            return MxStep::fail("model \"" + modelName_ +
                                "\" could not be created: " + context.store.lastError());
        }
        if (!context.store.saveEncodedString(model->id, string)) {
            return MxStep::fail("string " + string.label + " could not be stored in model \"" +
                                model->name + "\": " + context.store.lastError());
        }
        return {};
    }

    std::optional<MxModelRef> existingModel(MxRunContext& context) const {
        return context.store.findModel(modelName_);
    }
    std::string missingModel() const { return "model \"" + modelName_ + "\" does not exist"; }

    MxStep close(MxRunContext& context) {
        if (titleWritten_) {
            if (std::string reason = AppendToListing(context, "999\r\n"); !reason.empty()) {
                return MxStep::fail(reason);
            }
        }
        return MxStep::close();
    }

    std::string modelName_;
    MxGenioFormat format_ = DefaultGenioFormat();
    MxGenioOrder order_ = DefaultGenioOrder();
    std::optional<std::vector<std::string>> selection_;
    bool selectionClosed_ = false;
    bool titleWritten_ = false;
    struct ReadingString {
        std::string label;
        std::string partner;
    };
    std::optional<ReadingString> reading_;  // the string whose point lines are being read
    MxPointStream points_;                  // its points so far
    MxWrittenDims written_;                 // the dimensions its point lines wrote so far
    MxPoint point_;                         // the point line being read (reset by the parse)
};

MxStep OpenGenio(MxRunContext&, const MxInputLine& line) {
    const std::string& name = line.field(1);
    if (name.empty()) {
        return MxStep::fail("geni needs a model name");
    }
    return MxStep::open(std::make_unique<GenioBlock>(name));
}

MxStep RedirectListings(MxRunContext& context, const MxInputLine& line) {
    const std::string& kind = line.field(2);
    if (!EqualsNoCase(kind, "genio")) {
        return MxStep::fail(kind.empty() ? "over needs the kind of listing (genio) in field 2"
                                         : "over knows only genio listings, not \"" + kind + "\"");
    }
    const std::string& path = line.field(1);
    context.session.listingPath = path.empty() ? "" : AbsolutePath(context.projectFolder, path);
    context.session.listingStarted = false;
    return {};
}

}  // namespace

void AddGenioCommands(MxCommandTable& table) {
    table["over"] = RedirectListings;
    table["geni"] = OpenGenio;
}

}  // namespace lark
