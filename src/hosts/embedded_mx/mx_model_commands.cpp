// The commands on whole models: crea and dele, and the two that set up the engine's
// session in the full system (moss, disp), which the embedded engine has no need for.

#include "hosts/embedded_mx/mx_command_families.h"

namespace lark {

namespace {

std::string Quoted(const std::string& name) {
    return "\"" + name + "\"";
}

MxStep CreateModel(MxRunContext& context, const MxInputLine& line) {
    const std::string& name = line.field(1);
    if (name.empty()) {
        return MxStep::fail("crea needs a model name");
    }
    if (context.store.findModel(name)) {
        return MxStep::fail("model " + Quoted(name) + " already exists");
    }
    if (!context.store.createModel(name)) {
        return MxStep::fail("model " + Quoted(name) +
                            " could not be created: " + context.store.lastError());
    }
    return {};
}

MxStep DeleteModel(MxRunContext& context, const MxInputLine& line) {
    const std::string& name = line.field(1);
    if (name.empty()) {
        return MxStep::fail("dele needs a model name");
    }
    const auto model = context.store.findModel(name);
    if (!model) {
        return MxStep::fail("model " + Quoted(name) + " does not exist");
    }
    if (!context.store.deleteModel(model->id)) {
        return MxStep::fail("model " + Quoted(name) +
                            " could not be deleted: " + context.store.lastError());
    }
    return {};
}

}  // namespace

MxStep AcceptLine(MxRunContext&, const MxInputLine&) {
    return {};
}

void AddModelCommands(MxCommandTable& table) {
    table["moss"] = AcceptLine;
    table["disp"] = AcceptLine;
    table["crea"] = CreateModel;
    table["dele"] = DeleteModel;
}

}  // namespace lark
