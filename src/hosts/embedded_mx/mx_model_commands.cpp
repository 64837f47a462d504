// The commands on whole models: crea and dele, and the two that set up the engine's
// session in the full system (moss, disp), which the embedded engine has no need for.

#include "hosts/embedded_mx/mx_command_families.h"

namespace lark {

namespace {

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

MxStep accept(MxRunContext&, const MxInputLine&) {
    return {};
}

MxStep createModel(MxRunContext& context, const MxInputLine& line) {
    const std::string& name = line.field(1);
    if (name.empty()) {
        return MxStep::fail("crea needs a model name");
    }
    if (context.store.findModel(name)) {
        return MxStep::fail("model " + quoted(name) + " already exists");
    }
    if (!context.store.createModel(name)) {
        return MxStep::fail("model " + quoted(name) +
                            " could not be created: " + context.store.lastError());
    }
    return {};
}

MxStep deleteModel(MxRunContext& context, const MxInputLine& line) {
    const std::string& name = line.field(1);
    if (name.empty()) {
        return MxStep::fail("dele needs a model name");
    }
    const auto model = context.store.findModel(name);
    if (!model) {
        return MxStep::fail("model " + quoted(name) + " does not exist");
    }
    if (!context.store.deleteModel(model->id)) {
        return MxStep::fail("model " + quoted(name) +
                            " could not be deleted: " + context.store.lastError());
    }
    return {};
}

}  // namespace

void addModelCommands(MxCommandTable& table) {
    table["moss"] = accept;
    table["disp"] = accept;
    table["crea"] = createModel;
    table["dele"] = deleteModel;
}

}  // namespace lark
