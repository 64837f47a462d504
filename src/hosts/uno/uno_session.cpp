#include "hosts/uno/uno_session.h"

#include <rtl/tencinfo.h>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/XComponent.hpp>

#include <chrono>
#include <cstdlib>

#include "hosts/uno/process_threads.h"
#include "hosts/uno/uno_local_context.h"

namespace lark::uno {

namespace {

// How long the end of a connection waits for the bridge's threads: they end within
// milliseconds once it is disposed; an office that hangs must not hang the program's exit.
constexpr std::chrono::milliseconds kThreadsEndWithin{5000};

}  // namespace

// Tries the name as a Windows code page first, then as a MIME charset, and settles on Windows-1250
// when neither is known. For example, "cp1250" becomes "CP1250", the prefix is cut off and 1250 is
// looked up.
rtl_TextEncoding EncodingOfCodePage(const std::string& codepage) {
    std::string upper;
    for (char c : codepage) {
        upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    for (const char* prefix : {"WINDOWS-", "CP"}) {
        const std::string p(prefix);
        if (upper.rfind(p, 0) == 0 && upper.size() > p.size()) {
            const rtl_TextEncoding encoding = rtl_getTextEncodingFromWindowsCodePage(
                static_cast<sal_uInt32>(std::atoi(upper.c_str() + p.size())));
            if (encoding != RTL_TEXTENCODING_DONTKNOW) {
                return encoding;
            }
        }
    }
    const rtl_TextEncoding encoding = rtl_getTextEncodingFromMimeCharset(codepage.c_str());
    return encoding == RTL_TEXTENCODING_DONTKNOW ? RTL_TEXTENCODING_MS_1250 : encoding;
}

rtl::OUString UnoSession::toUno(std::string_view text) const {
    return rtl::OUString(text.data(), static_cast<sal_Int32>(text.size()), encoding);
}

std::string UnoSession::fromUno(const rtl::OUString& text) const {
    const rtl::OString bytes = rtl::OUStringToOString(text, encoding);
    // The length is passed explicitly, so a zero character inside the text does not cut it short.
    return std::string(bytes.getStr(), static_cast<size_t>(bytes.getLength()));
}

bool UnoSession::connected() {
    if (desktop.is()) {
        try {
            desktop->getComponents();  // a cheap call that fails on a closed connection
            return true;
        } catch (const css::uno::Exception&) {
            forgetConnection();
        }
    }
    try {
        // The bridge is made here rather than by a URL resolver, so that the session holds
        // it and can end it in order.
        const css::uno::Reference<css::uno::XComponentContext> local = LocalContext();
        const std::set<pid_t> before = ThreadsOfProcess();
        const css::uno::Reference<css::connection::XConnection> connection =
            css::connection::Connector::create(local)->connect(toUno(connect));
        bridge =
            css::bridge::BridgeFactory::create(local)->createBridge("", "urp", connection, nullptr);
        bridgeThreads = ThreadsStartedSince(before);  // the bridge starts its threads at once
        remoteContext.set(bridge->getInstance("StarOffice.ComponentContext"),
                          css::uno::UNO_QUERY_THROW);
        desktop = css::frame::Desktop::create(remoteContext);
        return true;
    } catch (const css::connection::NoConnectException&) {
        forgetConnection();
        return fail(SpreadsheetError::Kind::NotRunning, connect);
    } catch (const css::uno::Exception& exception) {
        forgetConnection();
        return fail(SpreadsheetError::Kind::NotRunning,
                    connect + ": " + fromUno(exception.Message));
    }
}

void UnoSession::forgetConnection() {
    // The office's objects first, while the bridge can still tell the office they are
    // released; then the bridge, whose dispose closes the connection and joins its threads.
    desktop.clear();
    remoteContext.clear();
    const css::uno::Reference<css::lang::XComponent> component(bridge, css::uno::UNO_QUERY);
    bridge.clear();
    try {
        if (component.is()) {
            component->dispose();
        }
    } catch (const css::uno::RuntimeException&) {
        // A bridge that ended by itself (the office went away) is disposed already.
    }
    // A thread whose work ended before it was joined was detached instead and may still be
    // on its way out: the session ends when it is gone.
    WaitForThreadsToEnd(bridgeThreads, kThreadsEndWithin);
    bridgeThreads.clear();
}

// Always returns false, so that a caller can record the error and leave with one return statement.
bool UnoSession::fail(SpreadsheetError::Kind kind, std::string detail) {
    lastError = {kind, std::move(detail)};
    return false;
}

bool UnoSession::fail(const css::uno::Exception& exception) {
    // The office adds where in its own sources the exception was raised: no use to a user.
    std::string detail = fromUno(exception.Message);
    // Without the marker, find gives npos and the whole message is kept. "Cannot load at
    // ./a.cxx:12" becomes "Cannot load".
    detail = detail.substr(0, detail.find(" at ./"));
    for (char& c : detail) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    // Runs after the line breaks were turned into spaces, so trailing ones are removed too.
    while (!detail.empty() && detail.back() == ' ') {
        detail.pop_back();
    }
    return fail(SpreadsheetError::Kind::Failed, detail);
}

}  // namespace lark::uno
