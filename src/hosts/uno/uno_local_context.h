#pragma once
// The local side of every connection to the office: the component context of this process's
// own UNO runtime. It is made on first use and ended by EndLocalContext, the last step of
// the module before it is closed; a later use makes it again.

#include <com/sun/star/uno/XComponentContext.hpp>

namespace lark::uno {

com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> LocalContext();

// Disposes the context and the services it made (the connector, the bridge factory). Call
// it only once every connection made with it has been ended.
void EndLocalContext();

}  // namespace lark::uno
