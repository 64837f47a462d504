// The queries of the embedded engine: strings and labels, the point and record queries,
// and what the data-access objects read. A string that is asked about is read once and
// kept until the project changes (through this engine or another on the same project),
// so that a caller walking a string of 10,000 points record by record reads it once.

#include <algorithm>
#include <cmath>

#include "foundation/text.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/embedded_mx/mx_labels.h"
#include "hosts/embedded_mx/mx_string_geometry.h"

namespace lark {

namespace {

void ClearPoint(MxPointNumbers& numbers, MxPointTexts& texts) {
    numbers.fill(0);
    texts.fill("");
}

// Point `number` (from 1) of the string into the arrays, which are cleared when there is
// no such point.
int32_t ReadPoint(const MxString& string, int32_t number, MxPointNumbers& numbers,
                  MxPointTexts& texts) {
    // Point numbers start at 1: with 3 points, number 3 reads index 2, while 0 and 4 give
    // kMxNoPoint.
    if (number < 1 || static_cast<size_t>(number) > string.points.size()) {
        ClearPoint(numbers, texts);
        return kMxNoPoint;
    }
    const MxPoint& point = string.points[static_cast<size_t>(number) - 1];
    numbers = {point.x, point.y, point.z, point.chainage};
    // Indexes 0 to 3 hold x, y, z and chainage, so the point's further numbers start at 4. The
    // point must have at least numbers.size() - 4 of them, and no more texts than the target array
    // holds.
    std::copy_n(point.numbers.begin(), numbers.size() - 4, numbers.begin() + 4);
    std::copy(point.texts.begin(), point.texts.end(), texts.begin());
    return kMxOk;
}

// Fills the slots by index: 0 and 1 the number and text dimensions, 2 and 3 the first and last
// chainage, 4 the point count, 5 the last plan chainage, 6 and 7 the lowest and highest z. The 4
// added in slot 0 stands for x, y, z and chainage.
MxStringInfo InfoOf(const MxString& string) {
    MxStringInfo info{};
    info[0] = static_cast<double>(4 + string.numberDims);
    info[1] = static_cast<double>(string.textDims);
    info[4] = static_cast<double>(string.points.size());
    // front and back need at least one point, so an empty string keeps zeros in the remaining
    // slots.
    if (string.points.empty()) {
        return info;
    }
    info[2] = string.points.front().chainage;
    info[3] = string.points.back().chainage;
    info[5] = PlanChainages(string).back();
    // Seeded from the first point and not from 0, so heights 12, 9 and 15 give 9 and 15, not a
    // lowest of 0.
    info[6] = info[7] = string.points.front().z;
    for (const MxPoint& point : string.points) {
        info[6] = std::min(info[6], point.z);
        info[7] = std::max(info[7], point.z);
    }
    return info;
}

std::vector<std::string> LabelsOf(const std::vector<MxStringSummary>& strings) {
    std::vector<std::string> labels;
    labels.reserve(strings.size());
    for (const MxStringSummary& string : strings) {
        labels.push_back(string.label);
    }
    return labels;
}

}  // namespace

// Trims the name, and takes a blank one as no model without asking the store.
std::optional<MxModelRef> EmbeddedMx::model(std::string_view name) {
    const std::string trimmed = Trim(name);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    return store_.findModel(trimmed);
}

// Drops the cached string but leaves asked_ alone, so GetDataRecord can load the same string again
// after a change. Pointers obtained from queriedString are invalid afterwards.
void EmbeddedMx::forgetQueries() {
    cache_.reset();
}

// Keeps one string at a time. The pointer returned refers into cache_ and lasts only until that is
// reset or replaced, so use it at once and do not store it. Null means that NormalLabel rejected
// the label or the store has no such string.
const MxString* EmbeddedMx::queriedString(const MxModelRef& model, std::string_view label) {
    const auto normal = NormalLabel(label);
    if (!normal) {
        return nullptr;
    }
    // Tested before the cached copy is used, since a change made through another engine does not
    // pass through this object's forgetQueries.
    if (store_.changedElsewhere()) {
        cache_.reset();
    }
    if (cache_ && cache_->modelId == model.id && cache_->string.label == *normal) {
        return &cache_->string;
    }
    auto string = store_.loadString(model.id, *normal);
    if (!string) {
        return nullptr;
    }
    cache_ = CachedString{model.id, std::move(*string)};
    return &cache_->string;
}

bool EmbeddedMx::stringExists(std::string_view modelName, std::string_view label) {
    const auto found = model(modelName);
    const auto normal = NormalLabel(label);
    return found && normal && store_.stringExists(found->id, *normal);
}

std::string EmbeddedMx::freeStringName(std::string_view modelName, std::string_view prefix) {
    const auto found = model(modelName);
    if (!found) {
        return "";
    }
    return FirstFreeLabel(prefix, LabelsOf(store_.strings(found->id))).value_or("");
}

Result<std::string, int32_t> EmbeddedMx::nextLabel(std::string_view modelName,
                                                   std::string_view prefix) {
    const auto found = model(modelName);
    if (!found) {
        return Failure{isOpen() ? kMxNoModel : kMxNotOpen};
    }
    if (prefix.empty() || prefix.size() >= kMxLabelSize) {
        return Failure{kMxBadLabel};
    }
    const auto next = NextLabelAfterHighest(prefix, LabelsOf(store_.strings(found->id)));
    if (!next) {
        return Failure{kMxNoFreeLabel};
    }
    return *next;
}

Result<int32_t, int32_t> EmbeddedMx::countLabels(std::string_view modelName,
                                                 std::string_view prefix) {
    int32_t count = 0;
    const auto found = model(modelName);
    if (!found) {
        return Failure{isOpen() ? kMxNoModel : kMxNotOpen};
    }
    if (prefix.size() > kMxLabelSize) {
        return Failure{kMxBadLabel};
    }
    const std::string start = UpperLabelText(prefix);
    for (const MxStringSummary& string : store_.strings(found->id)) {
        if (string.label.compare(0, start.size(), start) == 0) {
            ++count;
        }
    }
    return count;
}

// The common first step of GetStringInfo and GetStringPoint. When the model is missing, the
// pointer is left untouched, so callers start it at nullptr.
int32_t EmbeddedMx::askString(std::string_view modelName, std::string_view label,
                              const MxString*& string) {
    // A failed ask leaves no string asked about, so records never come from an older one.
    asked_.reset();
    const auto found = model(modelName);
    if (!found) {
        return isOpen() ? kMxNoModel : kMxNotOpen;
    }
    string = queriedString(*found, label);
    if (!string) {
        return kMxNoString;
    }
    asked_ = AskedString{*found, string->label};
    return kMxOk;
}

int32_t EmbeddedMx::getStringInfo(std::string_view modelName, std::string_view label,
                                  MxStringInfo& info) {
    info.fill(0);
    const MxString* string = nullptr;
    const int32_t result = askString(modelName, label, string);
    if (result == kMxOk) {
        info = InfoOf(*string);
    }
    return result;
}

int32_t EmbeddedMx::getStringPoint(std::string_view modelName, std::string_view label,
                                   int32_t point, MxPointNumbers& numbers, MxPointTexts& texts) {
    const MxString* string = nullptr;
    const int32_t result = askString(modelName, label, string);
    if (result != kMxOk) {
        ClearPoint(numbers, texts);
        return result;
    }
    return ReadPoint(*string, point, numbers, texts);
}

int32_t EmbeddedMx::getDataRecord(int32_t record, MxPointNumbers& numbers, MxPointTexts& texts) {
    const MxString* string = asked_ ? queriedString(asked_->model, asked_->label) : nullptr;
    if (!string) {
        ClearPoint(numbers, texts);
        return isOpen() ? kMxNoString : kMxNotOpen;
    }
    return ReadPoint(*string, record, numbers, texts);
}

std::vector<std::string> EmbeddedMx::dataModelNames() {
    std::vector<std::string> names;
    for (MxModelRef& model : store_.models()) {
        names.push_back(std::move(model.name));
    }
    return names;
}

std::vector<std::string> EmbeddedMx::dataStringLabels(std::string_view modelName) {
    const auto found = model(modelName);
    return found ? LabelsOf(store_.strings(found->id)) : std::vector<std::string>{};
}

std::optional<std::vector<MxPointRecord>> EmbeddedMx::dataPointRecords(std::string_view modelName,
                                                                       std::string_view label) {
    const auto found = model(modelName);
    const MxString* string = found ? queriedString(*found, label) : nullptr;
    if (!string) {
        return std::nullopt;
    }
    std::vector<MxPointRecord> records;
    records.reserve(string->points.size());
    for (const MxPoint& point : string->points) {
        records.push_back({point.x, point.y, point.z, point.discontinuous});
    }
    return records;
}

std::optional<std::vector<MxDrawingLine>> EmbeddedMx::drawingLines(std::string_view drawing) {
    const auto id = store_.findDrawing(drawing);
    if (!id) {
        return std::nullopt;
    }
    return store_.drawingElements(*id);
}

std::optional<MxDrawing> EmbeddedMx::drawing(std::string_view drawing) {
    const auto id = store_.findDrawing(drawing);
    if (!id) {
        return std::nullopt;
    }
    return MxDrawing{store_.drawingElements(*id), store_.drawingTexts(*id),
                     store_.drawingSheet(*id)};
}

}  // namespace lark
