#pragma once
// Which program opens a source file or the help file, as an argument vector: the command
// registered for the file type, otherwise the desktop's opener, otherwise a text editor.

#include <string>
#include <vector>

namespace lark {

class Registry;

using ArgumentVector = std::vector<std::string>;

// The open command registered for ".lkf": the key's class, then the default value of
// class\shell\open\command, looked for under Software\Classes of the current user and
// then of the machine. "" when none is registered.
std::string RegisteredOpenCommand(Registry& registry, const std::string& extension);

// The same for another verb of the class ("edit": class\shell\edit\command).
std::string RegisteredCommand(Registry& registry, const std::string& extension,
                              const std::string& verb);

// A registered command as an argument vector: split as Windows programs split their
// command line, then the first %SystemRoot% replaced by `systemRoot` and the first %1 by
// the file. The file stays one argument even when it holds blanks.
ArgumentVector CommandArguments(const std::string& command, const std::string& file,
                                const std::string& systemRoot);

// The programs that may open the source file in an editor, to be tried in order until
// one starts: the registered edit command, else the registered open command, alone when
// there is one, otherwise the desktop's
// opener and then the text editors of the common desktops.
std::vector<ArgumentVector> EditorCandidates(Registry& registry, const std::string& file);

// The same, with "+LINE" before the file for the editors that take it (the gedit family,
// the vi and emacs families, nano); the others get the file alone.
std::vector<ArgumentVector> EditorCandidatesAt(Registry& registry, const std::string& file,
                                               int line);

// The desktop's opener for a document (the help file).
ArgumentVector DesktopOpenerArguments(const std::string& file);

}  // namespace lark
