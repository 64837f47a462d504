#pragma once

#include <string>

namespace lark {

// A message of the program itself as it goes to standard error: "larkspire: " first, as
// every command-line program names itself in its messages.
std::string ProgramMessage(const std::string& message);

// A message in the code page as the terminal shows it: converted into the character set
// of the user's locale (LC_CTYPE), a letter the set lacks written as its plain letters.
std::string ForConsole(const std::string& text, const std::string& codepage);

// The compiled input for standard output, many texts in a row: converted to UTF-8 when the
// user's locale is UTF-8, otherwise left in the code page, which is what MX reads. What the
// console takes is looked up once, which costs more than converting a line.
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
