/*
 * Turns store lookups and writes into either a value or a sentence that tells the user what went
 * wrong. An option first gets its model from the block line, then loads strings from that model by
 * label or by field number, and finally writes a changed string back. The store comes from the run
 * context; nothing is kept here between calls.
 */
#include "hosts/embedded_mx/mx_string_access.h"

namespace lark {

MxModelLookup FindBlockModel(MxRunContext& context, const std::string& command,
                             const std::string& name) {
    if (name.empty()) {
        return {std::nullopt, command + " needs a model name"};
    }
    auto model = context.store.findModel(name);
    if (!model) {
        return {std::nullopt, "model \"" + name + "\" does not exist"};
    }
    return {std::move(model), ""};
}

std::string MissingString(const std::string& label, const MxModelRef& model) {
    return "string " + label + " does not exist in model \"" + model.name + "\"";
}

std::optional<MxString> LoadExisting(MxRunContext& context, const MxModelRef& model,
                                     const std::string& label, std::string& reason) {
    auto string = context.store.loadString(model.id, label);
    // A second query separates a string that is absent from one that is there but could not be
    // loaded. The reason is written only on failure and otherwise keeps its former content.
    if (!string) {
        reason = context.store.stringExists(model.id, label)
                     ? "string " + label + " cannot be read: " + context.store.lastError()
                     : MissingString(label, model);
    }
    return string;
}

std::optional<MxString> LoadFromField(MxRunContext& context, const MxModelRef& model,
                                      MxOptionFields& fields, int number, const char* what) {
    const std::string label = fields.label(number, what);
    // When the fields are not ok after the label is read, the store is not asked and no further
    // reason is added here.
    if (!fields.ok()) {
        return std::nullopt;
    }
    std::string reason;
    auto string = LoadExisting(context, model, label, reason);
    if (!string) {
        fields.fail(reason);
    }
    return string;
}

MxStep SaveOrFail(MxRunContext& context, const MxModelRef& model, const MxString& string) {
    if (!context.store.saveString(model.id, string)) {
        return MxStep::fail("string " + string.label + " could not be stored in model \"" +
                            model.name + "\": " + context.store.lastError());
    }
    // A default MxStep stands for success.
    return {};
}

}  // namespace lark
