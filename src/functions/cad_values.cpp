#include "functions/cad_values.h"

#include <optional>

#include "compiler/call_context.h"
#include "compiler/connect_autocad.h"

namespace lark {

namespace {

constexpr const char* kLispResult = "USERS5";

// The value is made a string first because USERS5 holds only text; the closing \r acts as Enter
// and makes AutoCAD run the line.
std::string LispCommand(const std::string& expression) {
    return "(vl-load-com)(setvar \"USERS5\" (vlax-variant-value (vlax-make-variant " + expression +
           " vlax-vbString)))\r";
}

std::optional<std::string> EvaluateLisp(CallContext context, AcadApplication& acad,
                                        const std::string& expression) {
    auto document = acad.activeDocument();
    if (!document) {
        return std::nullopt;
    }
    // Emptied first, so that an expression AutoCAD cannot evaluate gives the empty text
    // rather than what USERS5 held before.
    const std::optional<std::string> before = document->getVariable(kLispResult);
    if (!before || !document->setVariable(kLispResult, "")) {
        return std::nullopt;
    }
    std::optional<std::string> value;
    if (document->sendCommand(LispCommand(expression))) {
        if (!context.waitForAutoCad(acad)) {
            return std::nullopt;
        }
        value = document->getVariable(kLispResult);
    }
    document->setVariable(kLispResult, *before);
    return value;
}

}  // namespace

std::string GetLispVarFunction(CallContext context, const CallArgs& args) {
    const std::unique_ptr<AcadApplication> acad = context.attachAutoCad();
    if (!acad) {
        return {};
    }
    return EvaluateLisp(context, *acad, args[0]).value_or("");
}

std::string GetAcadVarFunction(CallContext context, const CallArgs& args) {
    const std::unique_ptr<AcadApplication> acad = context.attachAutoCad();
    if (!acad) {
        return {};
    }
    std::optional<std::string> value;
    if (auto document = acad->activeDocument()) {
        value = document->getVariable(args[0]);
    }
    return value.value_or("");
}

}  // namespace lark
