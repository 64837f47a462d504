#pragma once
// What the host and its workbook and sheet handles share: the text encoding of the core,
// the connection to the office, and the last error. A handle keeps the session alive, so
// a handle that outlives the host still fails cleanly.

#include <rtl/textenc.h>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ustring.hxx>

#include <string>
#include <string_view>

#include "hosts/spreadsheet_host.h"

namespace lark::uno {

namespace css = com::sun::star;

struct UnoSession {
    std::string connect;  // the UNO connection description
    rtl_TextEncoding encoding = RTL_TEXTENCODING_MS_1250;
    css::uno::Reference<css::uno::XComponentContext> remoteContext;
    css::uno::Reference<css::frame::XDesktop2> desktop;
    SpreadsheetError lastError;

    rtl::OUString toUno(std::string_view text) const;
    std::string fromUno(const rtl::OUString& text) const;

    // Connected and answering; connects when it is not. Sets lastError when not.
    bool connected();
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
