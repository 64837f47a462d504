#include "functions/cad_values.h"

#include <optional>

#include "compiler/call_context.h"
#include "compiler/connect_autocad.h"

namespace lark {

namespace {

constexpr const char* kLispResult = "USERS5";

std::string LispCommand(const std::string& expression) {
    return "(vl-load-com)(setvar \"USERS5\" (vlax-variant-value (vlax-make-variant " + expression +
           " vlax-vbString)))\r";
}

std::optional<std::string> EvaluateLisp(AcadApplication& acad, const std::string& expression) {
    auto document = acad.ActiveDocument();
    if (!document) {
        return std::nullopt;
    }
    // Emptied first, so that an expression AutoCAD cannot evaluate gives the empty text
    // rather than what USERS5 held before.
    const std::optional<std::string> before = document->GetVariable(kLispResult);
    if (!before || !document->SetVariable(kLispResult, "")) {
        return std::nullopt;
    }
    std::optional<std::string> value;
    if (document->SendCommand(LispCommand(expression))) {
        WaitUntilQuiescent(acad);
        value = document->GetVariable(kLispResult);
    }
    document->SetVariable(kLispResult, *before);
    return value;
}

}  // namespace

std::string GetLispVarFunction(CallContext context, const CallArgs& args) {
    const std::unique_ptr<AcadApplication> acad = context.attachAutoCad();
    if (!acad) {
        return {};
    }
    return EvaluateLisp(*acad, args[0]).value_or("");
}

std::string GetAcadVarFunction(CallContext context, const CallArgs& args) {
    const std::unique_ptr<AcadApplication> acad = context.attachAutoCad();
    if (!acad) {
        return {};
    }
    std::optional<std::string> value;
    if (auto document = acad->ActiveDocument()) {
        value = document->GetVariable(args[0]);
    }
    return value.value_or("");
}

}  // namespace lark
