#include "commands/required_setting.h"

#include "compiler/call_context.h"

namespace lark {

std::optional<std::string> RequiredSetting(CallContext context, std::string_view name,
                                           std::string_view command) {
    std::string value = context.evaluate(name);
    if (context.stopped()) {
        return std::nullopt;
    }
    if (value == name) {
        context.fail(context.text("Spreadsheet.settingUnset", name, command));
        return std::nullopt;
    }
    return value;
}

}  // namespace lark
