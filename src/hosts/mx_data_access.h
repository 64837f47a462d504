#pragma once
// The MX data-access objects: an application with its collection of models, a model with
// its collection of strings, and a string with its points. A caller creates them for one
// query and lets them go when it returns:
//
//     MxDataApplication application(hosts.mx, 0);
//     const MxDataModels models = application.models();
//     if (!models.contains(name)) return "-11";
//     const MxDataStrings strings = models.item(name)->strings();
//     if (!strings.contains(label)) return "-12";
//     const std::vector<double> xyz = strings.item(label)->getPointData();
//
// A collection is what the engine held when it was taken; names and labels are compared
// without regard to case. Enumeration (begin, end, Item by index from 0) follows the
// engine's order: models and strings in the order they were created.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/mx_engine.h"

namespace lark {

class MxDataString {
  public:
    MxDataString(MxEngine& engine, std::string model, std::string label);

    const std::string& label() const { return label_; }
    // x, y, z of each point in turn (3 numbers per point); empty when the string is gone.
    std::vector<double> getPointData() const;
    // The point records, x, y, z and whether a segment follows; empty when the string is gone.
    std::vector<MxPointRecord> pointRecords() const;

  private:
    MxEngine* engine_;
    std::string model_;
    std::string label_;
};

class MxDataStrings {
  public:
    MxDataStrings(MxEngine& engine, std::string model);

    int32_t count() const { return static_cast<int32_t>(strings_.size()); }
    bool contains(std::string_view label) const;
    // nullopt when the model has no such string, or the index is outside 0 to Count - 1.
    std::optional<MxDataString> item(std::string_view label) const;
    std::optional<MxDataString> item(int32_t index) const;
    std::vector<MxDataString>::const_iterator begin() const { return strings_.begin(); }
    std::vector<MxDataString>::const_iterator end() const { return strings_.end(); }

  private:
    std::vector<MxDataString> strings_;
};

class MxDataModel {
  public:
    MxDataModel(MxEngine& engine, std::string name);

    const std::string& name() const { return name_; }
    // The model's strings as they stand now.
    MxDataStrings strings() const { return MxDataStrings(*engine_, name_); }

  private:
    MxEngine* engine_;
    std::string name_;
};

class MxDataModels {
  public:
    explicit MxDataModels(MxEngine& engine);

    int32_t count() const { return static_cast<int32_t>(models_.size()); }
    bool contains(std::string_view name) const;
    std::optional<MxDataModel> item(std::string_view name) const;
    std::optional<MxDataModel> item(int32_t index) const;
    std::vector<MxDataModel>::const_iterator begin() const { return models_.begin(); }
    std::vector<MxDataModel>::const_iterator end() const { return models_.end(); }

  private:
    std::vector<MxDataModel> models_;
};

class MxDataApplication {
  public:
    // The set-up flag of the automation object (-1 or 0 as the callers pass it). The
    // embedded engine reads every string in full either way and keeps it for the record.
    MxDataApplication(MxEngine& engine, int32_t setupFlag);

    int32_t setupFlag() const { return setupFlag_; }
    // The models of the project as they stand now.
    MxDataModels models() const { return MxDataModels(*engine_); }

  private:
    MxEngine* engine_;
    int32_t setupFlag_;
};

}  // namespace lark
