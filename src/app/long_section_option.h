#pragma once
// larkspire --long-section DOCUMENT.lkd: draws the long section of a document of the
// long-section window without a window, as its Draw command does.

#include <string>

namespace lark {

// Exit codes as in command-line mode: 0 drawn, 1 refused or the run stopped (the message
// on standard error), 2 start-up failed.
int DrawLongSectionDocument(const std::string& documentPath);

}  // namespace lark
