#include "compiler/project_files.h"

#include "compiler/call_context.h"
#include "compiler/compiler.h"
#include "foundation/own_files.h"
#include "foundation/text.h"

namespace lark {

Result<ProjectPath, NameFault> FileCommandName(std::string_view name) {
    Result<ProjectPath, NameFault> path = ProjectPath::Of(name);
    if (!path) {
        return path;
    }
    for (const char* own : own_files::kTemporaryInputs) {
        if (EndsWithNoCase(name, own)) {
            return Failure{NameFault::Outside};
        }
    }
    return path;
}

std::string NameFaultText(const LanguageTexts& texts, NameFault fault, std::string_view name,
                          std::string_view outsideKey, std::string_view second) {
    if (fault == NameFault::ControlByte) {
        return texts.text("Output.nameControl", EscapeControlBytes(name));
    }
    return texts.text(outsideKey, name, second);
}

bool RefuseControlBytes(CallContext context, std::string_view name) {
    if (!HasControlByte(name)) {
        return false;
    }
    context.fail(NameFaultText(context.session().texts, NameFault::ControlByte, name, {}));
    return true;
}

}  // namespace lark
