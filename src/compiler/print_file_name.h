#pragma once
// Which names a print block may write to. A print file lies in the project folder and is
// none of the files the program itself writes there, nor a source the run has open.

#include <optional>
#include <string>

namespace lark {

class Compiler;

// Why the print file `name` (as written in the print line) is refused, as a message for
// the user; nullopt when it may be written.
std::optional<std::string> PrintFileRefusal(const Compiler& compiler, const std::string& name);

// The same rule for a file that kill deletes or copyfile writes, in the messages of files.
std::optional<std::string> ChangedFileRefusal(const Compiler& compiler, const std::string& name);

}  // namespace lark
