/*
 * Keeps the link to the office that the host and its handles share, and converts texts between the
 * core's code page and UNO strings. Callers ask connected() before they use the office; it tests
 * the present link and makes a new one when that is dead. Failures end up in lastError through the
 * two fail() overloads, and succeed() empties it. The local UNO context is created once per
 * process and serves each later connection.
 */
#include "hosts/uno/uno_session.h"

#include <rtl/tencinfo.h>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <cstdlib>
#include <mutex>

namespace lark::uno {

namespace {

// The local side of the bridge. It must be bootstrapped with the office's own fundamentalrc:
// with the SDK's default the connection succeeds and the first call on an office interface
// crashes the client.
css::uno::Reference<css::uno::XComponentContext> LocalContext() {
    static css::uno::Reference<css::uno::XComponentContext> context;
    static std::once_flag once;
    std::call_once(once, [] {
        // Must be set before the bootstrap call below, which reads it; the final 1 overrides a
        // value inherited from the environment.
        setenv("URE_BOOTSTRAP",
               "vnd.sun.star.pathname:" LARKSPIRE_OFFICE_PROGRAM_DIR "/fundamentalrc", 1);
        context = cppu::defaultBootstrap_InitialComponentContext();
    });
    return context;
}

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
            // Falls through to the connection attempt below, so an office that was restarted is
            // found again within the same call.
            forgetConnection();
        }
    }
    try {
        const auto resolver = css::bridge::UnoUrlResolver::create(LocalContext());
        const rtl::OUString url = "uno:" + toUno(connect) + ";urp;StarOffice.ComponentContext";
        remoteContext.set(resolver->resolve(url), css::uno::UNO_QUERY_THROW);
        desktop = css::frame::Desktop::create(remoteContext);
        return true;
    } catch (const css::connection::NoConnectException&) {
        // Creating the desktop can fail after remoteContext was set, so both are dropped and no
        // half-made connection remains.
        forgetConnection();
        return fail(SpreadsheetError::Kind::NotRunning, connect);
    } catch (const css::uno::Exception& exception) {
        forgetConnection();
        return fail(SpreadsheetError::Kind::NotRunning,
                    connect + ": " + fromUno(exception.Message));
    }
}

void UnoSession::forgetConnection() {
    desktop.clear();
    remoteContext.clear();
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
