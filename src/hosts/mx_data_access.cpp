#include "hosts/mx_data_access.h"

#include "foundation/text.h"

namespace lark {

namespace {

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

std::vector<double> MxDataString::GetPointData() const {
    std::vector<double> data;
    for (const MxPointRecord& point : PointRecords()) {
        data.insert(data.end(), {point.x, point.y, point.z});
    }
    return data;
}

std::vector<MxPointRecord> MxDataString::PointRecords() const {
    return engine_->DataPointRecords(model_, label_).value_or(std::vector<MxPointRecord>{});
}

MxDataStrings::MxDataStrings(MxEngine& engine, std::string model) {
    for (std::string& label : engine.DataStringLabels(model)) {
        strings_.emplace_back(engine, model, std::move(label));
    }
}

bool MxDataStrings::Contains(std::string_view label) const {
    return Item(label).has_value();
}

std::optional<MxDataString> MxDataStrings::Item(std::string_view label) const {
    const auto* found =
        FindByName(strings_, label, [](const MxDataString& string) { return string.Label(); });
    return found ? std::optional<MxDataString>(*found) : std::nullopt;
}

std::optional<MxDataString> MxDataStrings::Item(int32_t index) const {
    return ItemAt(strings_, index);
}

MxDataModel::MxDataModel(MxEngine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

MxDataModels::MxDataModels(MxEngine& engine) {
    for (std::string& name : engine.DataModelNames()) {
        models_.emplace_back(engine, std::move(name));
    }
}

bool MxDataModels::Contains(std::string_view name) const {
    return Item(name).has_value();
}

std::optional<MxDataModel> MxDataModels::Item(std::string_view name) const {
    const auto* found =
        FindByName(models_, name, [](const MxDataModel& model) { return model.Name(); });
    return found ? std::optional<MxDataModel>(*found) : std::nullopt;
}

std::optional<MxDataModel> MxDataModels::Item(int32_t index) const {
    return ItemAt(models_, index);
}

MxDataApplication::MxDataApplication(MxEngine& engine, int32_t setupFlag)
    : engine_(&engine), setupFlag_(setupFlag) {}

}  // namespace lark
