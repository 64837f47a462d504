#pragma once
// The input box that the source's input() function shows.

#include <optional>
#include <string>

class QWidget;

namespace lark {

class QtText;

// A modal box with the prompt and a line to type in; what was typed, in the code page, or
// nullopt when the user cancelled.
std::optional<std::string> AskInputBox(QWidget* parent, const QtText& text,
                                       const std::string& prompt, const std::string& title);

}  // namespace lark
