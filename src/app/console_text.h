#pragma once

#include <string>

namespace lark {

// A text of the code page as the terminal shows it: converted to UTF-8 when the user's
// locale is UTF-8, unchanged otherwise.
std::string ForConsole(const std::string& text, const std::string& codepage);

// ForConsole for many texts in a row: what the console takes is looked up once, which
// costs more than converting a line.
class ConsoleConverter {
  public:
    explicit ConsoleConverter(const std::string& codepage);
    std::string operator()(const std::string& text) const;

  private:
    std::string codepage_;
    bool converts_ = false;
    [[maybe_unused]] unsigned consoleCodePage_ = 0;  // Windows: the console's output code page
};

// Whether the user's locale (LC_CTYPE from the environment) is UTF-8.
bool ConsoleIsUtf8();

}  // namespace lark
