// Running a Basic macro of the user's macros, the stand-in for the add-in workbook's macros.

#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/script/provider/XScript.hpp>
#include <com/sun/star/script/provider/XScriptProvider.hpp>
#include <com/sun/star/script/provider/XScriptProviderFactory.hpp>

#include "hosts/uno/uno_spreadsheet_host.h"

namespace lark::uno {

namespace {

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

// The provider is created through the remote context, so it lives in the office process and finds
// the macros there. UNO_QUERY_THROW turns a missing service or interface into an exception, which
// RunMacro catches.
Reference<css::script::provider::XScriptProvider> ApplicationScripts(UnoSession& session) {
    const Reference<css::script::provider::XScriptProviderFactory> factory(
        session.remoteContext->getServiceManager()->createInstanceWithContext(
            "com.sun.star.script.provider.MasterScriptProviderFactory", session.remoteContext),
        UNO_QUERY_THROW);
    return Reference<css::script::provider::XScriptProvider>(
        factory->createScriptProvider(css::uno::Any(rtl::OUString())), UNO_QUERY_THROW);
}

css::uno::Any ArgumentValue(const UnoSession& session, const MacroArgument& argument) {
    if (const std::string* text = std::get_if<std::string>(&argument.value)) {
        return css::uno::Any(session.toUno(*text));
    }
    return css::uno::Any(std::get<double>(argument.value));
}

}  // namespace

std::optional<MacroResult> UnoSpreadsheetHost::runMacro(
    const MacroName& name, const std::vector<MacroArgument>& arguments) {
    if (!session_->connected()) {
        return std::nullopt;
    }
    try {
        const rtl::OUString uri = "vnd.sun.star.script:" + session_->toUno(name.library) + "." +
                                  session_->toUno(name.module) + "." + session_->toUno(name.macro) +
                                  "?language=Basic&location=application";
        const Reference<css::script::provider::XScript> script =
            ApplicationScripts(*session_)->getScript(uri);
        css::uno::Sequence<css::uno::Any> values(static_cast<sal_Int32>(arguments.size()));
        for (size_t i = 0; i < arguments.size(); ++i) {
            values.getArray()[i] = ArgumentValue(*session_, arguments[i]);
        }
        css::uno::Sequence<sal_Int16> outIndices;
        css::uno::Sequence<css::uno::Any> outValues;
        script->invoke(values, outIndices, outValues);
        MacroResult result;
        for (sal_Int32 i = 0; i < outIndices.getLength() && i < outValues.getLength(); ++i) {
            const size_t index = static_cast<size_t>(outIndices[i]);
            rtl::OUString text;
            if (index < arguments.size() && arguments[index].byReference &&
                (outValues[i] >>= text)) {
                result.byReference[index] = session_->fromUno(text);
            }
        }
        session_->succeed();
        return result;
    } catch (const css::uno::Exception& exception) {
        session_->fail(exception);
        return std::nullopt;
    }
}

}  // namespace lark::uno
