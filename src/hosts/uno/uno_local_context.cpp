#include "hosts/uno/uno_local_context.h"

#include <com/sun/star/lang/XComponent.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <cstdlib>
#include <mutex>

namespace lark::uno {

namespace {

namespace css = com::sun::star;

std::mutex contextMutex;
css::uno::Reference<css::uno::XComponentContext> context;

}  // namespace

css::uno::Reference<css::uno::XComponentContext> LocalContext() {
    const std::lock_guard<std::mutex> lock(contextMutex);
    if (!context.is()) {
        // It must be bootstrapped with the office's own fundamentalrc: with the SDK's
        // default the connection succeeds and the first call on an office interface
        // crashes the client.
        setenv("URE_BOOTSTRAP",
               "vnd.sun.star.pathname:" LARKSPIRE_OFFICE_PROGRAM_DIR "/fundamentalrc", 1);
        context = cppu::defaultBootstrap_InitialComponentContext();
    }
    return context;
}

void EndLocalContext() {
    css::uno::Reference<css::lang::XComponent> component;
    {
        const std::lock_guard<std::mutex> lock(contextMutex);
        component.set(context, css::uno::UNO_QUERY);
        context.clear();
    }
    try {
        if (component.is()) {
            component->dispose();
        }
    } catch (const css::uno::RuntimeException&) {
        // Already disposed: nothing is left to end.
    }
}

}  // namespace lark::uno
