#pragma once
// Loading and storing the strings an option works on, with the reasons the options give
// when a model or string is not there.

#include <optional>
#include <string>

#include "hosts/embedded_mx/mx_command.h"
#include "hosts/embedded_mx/mx_option_fields.h"

namespace lark {

// The model of a block line ("edit,M"): the model, or the failure.
struct MxModelLookup {
    std::optional<MxModelRef> model;
    std::string failure;
};
MxModelLookup FindBlockModel(MxRunContext& context, const std::string& command,
                             const std::string& name);

std::string MissingString(const std::string& label, const MxModelRef& model);

// The string, or nullopt with the reason.
std::optional<MxString> LoadExisting(MxRunContext& context, const MxModelRef& model,
                                     const std::string& label, std::string& reason);

// The string whose label is in field `number`; nullopt when the field is not a label or
// the string does not exist, with the reason recorded in `fields`.
std::optional<MxString> LoadFromField(MxRunContext& context, const MxModelRef& model,
                                      MxOptionFields& fields, int number, const char* what);

// Stores the string; a failed step with the reason when the store refuses.
MxStep SaveOrFail(MxRunContext& context, const MxModelRef& model, const MxString& string);

}  // namespace lark
