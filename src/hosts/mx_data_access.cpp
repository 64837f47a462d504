#include "hosts/mx_data_access.h"

#include "foundation/text.h"

namespace lark {

namespace {

// Only the wanted name is trimmed, so " m1 " finds "M1". The first match wins, and the pointer
// leads into items, so it holds only while that vector is unchanged.
template <class Item, class NameOf>
const Item* FindByName(const std::vector<Item>& items, std::string_view name, NameOf nameOf) {
    const std::string wanted = Trim(name);
    for (const Item& item : items) {
        if (EqualsNoCase(nameOf(item), wanted)) {
            return &item;
        }
    }
    return nullptr;
}

// The result is a copy; an index below 0 or past the end gives nullopt, as does any index into an
// empty collection.
template <class Item>
std::optional<Item> ItemAt(const std::vector<Item>& items, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
        return std::nullopt;
    }
    return items[static_cast<size_t>(index)];
}

}  // namespace

MxDataString::MxDataString(MxEngine& engine, std::string model, std::string label)
    : engine_(&engine), model_(std::move(model)), label_(std::move(label)) {}

std::vector<double> MxDataString::getPointData() const {
    std::vector<double> data;
    for (const MxPointRecord& point : pointRecords()) {
        data.insert(data.end(), {point.x, point.y, point.z});
    }
    return data;
}

std::vector<MxPointRecord> MxDataString::pointRecords() const {
    return engine_->dataPointRecords(model_, label_).value_or(std::vector<MxPointRecord>{});
}

MxDataStrings::MxDataStrings(MxEngine& engine, std::string model) {
    for (std::string& label : engine.dataStringLabels(model)) {
        strings_.emplace_back(engine, model, std::move(label));
    }
}

bool MxDataStrings::contains(std::string_view label) const {
    return item(label).has_value();
}

std::optional<MxDataString> MxDataStrings::item(std::string_view label) const {
    const auto* found =
        FindByName(strings_, label, [](const MxDataString& string) { return string.label(); });
    return found ? std::optional<MxDataString>(*found) : std::nullopt;
}

std::optional<MxDataString> MxDataStrings::item(int32_t index) const {
    return ItemAt(strings_, index);
}

MxDataModel::MxDataModel(MxEngine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

MxDataModels::MxDataModels(MxEngine& engine) {
    for (std::string& name : engine.dataModelNames()) {
        models_.emplace_back(engine, std::move(name));
    }
}

bool MxDataModels::contains(std::string_view name) const {
    return item(name).has_value();
}

std::optional<MxDataModel> MxDataModels::item(std::string_view name) const {
    const auto* found =
        FindByName(models_, name, [](const MxDataModel& model) { return model.name(); });
    return found ? std::optional<MxDataModel>(*found) : std::nullopt;
}

std::optional<MxDataModel> MxDataModels::item(int32_t index) const {
    return ItemAt(models_, index);
}

// The flag is only stored for SetupFlag(); Models() does not pass it on.
MxDataApplication::MxDataApplication(MxEngine& engine, int32_t setupFlag)
    : engine_(&engine), setupFlag_(setupFlag) {}

}  // namespace lark
