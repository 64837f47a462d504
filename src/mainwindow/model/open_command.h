#pragma once
// Which program opens a source file or the help file, as an argument vector: the command
// registered for the file type, otherwise the desktop's opener, otherwise a text editor.

#include <functional>
#include <string>
#include <vector>

namespace lark {

class Registry;

using ArgumentVector = std::vector<std::string>;
// Whether a program of that name can be started (found on PATH or given with a path).
using ProgramAvailable = std::function<bool(const std::string&)>;

// The open command registered for ".lkf": the key's class, then the default value of
// class\shell\open\command, looked for under Software\Classes of the current user and
// then of the machine. "" when none is registered.
std::string RegisteredOpenCommand(Registry& registry, const std::string& extension);

// A registered command as an argument vector: split at blanks outside double quotes, the
// first %SystemRoot% replaced by `systemRoot`, the first %1 by the file. The file stays
// one argument even when it holds blanks.
ArgumentVector CommandArguments(const std::string& command, const std::string& file,
                                const std::string& systemRoot);

// The program that opens the source file in an editor; empty when there is none.
ArgumentVector EditorArguments(Registry& registry, const std::string& file,
                               const ProgramAvailable& available);

// The desktop's opener for a document (the help file); empty when there is none.
ArgumentVector DesktopOpenerArguments(const std::string& file, const ProgramAvailable& available);

// True when `name` is an executable file, directly or in a folder of PATH.
bool ProgramOnPath(const std::string& name);

}  // namespace lark
