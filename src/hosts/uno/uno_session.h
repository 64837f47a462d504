#pragma once
// What the host and its workbook and sheet handles share: the text encoding of the core,
// the connection to the office, and the last error. A handle keeps the session alive, so
// a handle that outlives the host still fails cleanly. The session's end ends the
// connection: the office's objects are released, the bridge is disposed, and its threads
// have ended when the destructor returns.

#include <rtl/textenc.h>
#include <sys/types.h>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ustring.hxx>

#include <set>
#include <string>
#include <string_view>

#include "hosts/spreadsheet_host.h"

namespace lark::uno {

namespace css = com::sun::star;

struct UnoSession {
    UnoSession() = default;
    UnoSession(const UnoSession&) = delete;
    UnoSession& operator=(const UnoSession&) = delete;
    ~UnoSession() { forgetConnection(); }

    std::string connect;  // the UNO connection description
    rtl_TextEncoding encoding = RTL_TEXTENCODING_MS_1250;
    css::uno::Reference<css::bridge::XBridge> bridge;
    std::set<pid_t> bridgeThreads;  // the threads the office's runtime started for the bridge
    css::uno::Reference<css::uno::XComponentContext> remoteContext;
    css::uno::Reference<css::frame::XDesktop2> desktop;
    SpreadsheetError lastError;

    rtl::OUString toUno(std::string_view text) const;
    std::string fromUno(const rtl::OUString& text) const;

    // Connected and answering; connects when it is not. Sets lastError when not.
    bool connected();
    // Releases the office's objects, disposes the bridge and waits for its threads to end.
    // The objects that handles still hold fail from then on.
    void forgetConnection();

    bool fail(SpreadsheetError::Kind kind, std::string detail);
    // Records the exception as the last error. A closed connection needs nothing here: the
    // next call finds it closed and connects again.
    bool fail(const css::uno::Exception& exception);
    void succeed() { lastError = {}; }
};

// The encoding of an iconv code page name such as WINDOWS-1250.
rtl_TextEncoding EncodingOfCodePage(const std::string& codepage);

}  // namespace lark::uno
