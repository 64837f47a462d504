#pragma once
// The last resort of the program and of a window's event handling: an exception that
// nothing inside caught (running out of memory above all) is said in a message and ends
// the program with exit code 2, never with an abort.

#include <exception>
#include <string>

#include "foundation/language.h"

namespace lark {

// The exit code of a program ended by an exception nothing caught.
constexpr int kUncaughtErrorExit = 2;

// The message for `error`: that memory ran out, or what the exception says.
std::string UncaughtErrorMessage(const LanguageTexts& texts, std::exception_ptr error);

// The language texts and their code page as start-up would find them, for a message
// given when the session that held them is gone; empty texts where they cannot be found.
struct InstalledTexts {
    LanguageTexts texts;
    std::string codepage;
};
InstalledTexts FindInstalledTexts();

}  // namespace lark
