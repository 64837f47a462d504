#pragma once
// The program's command line: options first, then one run-list entry.
//
//   larkspire                          the main window
//   larkspire [OPTION]... ENTRY...     command-line mode on the entry (its words joined
//                                      with blanks)
//   --help, --version                  print and end
//   -D name=value, -Dname=value        assign a variable before the entry compiles
//   --compile-only                     print the compiled MX input and run none of it
//   --no-wait                          refuse at once when another run uses the project
//   --message-box, --no-message-box    show a stopped run's message in a box too, or never
//                                      (by default only when standard error is no terminal)
//   -W none, -W error                  no warnings, or a warning stops the run
//   --trace                            the compile's trace on standard error
//   --origins FILE                     the compiled lines' origins as a table
//   --                                 the end of the options
//   -                                  as the entry: the source read from standard input
//   --draw DRAWING FILE.svg            the picture of a drawing of the project, alone
//   --long-section DOCUMENT.lkd        the long section of a QuickLong document, alone
//   --select FILE                      the main window with FILE selected, alone
//
// An unknown option is refused, never taken as an entry. A long option's value may also be
// given as --option=value.

#include <string>
#include <vector>

#include "compiler/variable_table.h"

namespace lark {

struct CommandLineOptions {
    enum class Action { Window, Run, Help, Version, Draw, LongSection, Refused };
    Action action = Action::Window;
    std::string entry;
    std::vector<Variable> assignments;  // in command-line order
    bool compileOnly = false;
    bool noWait = false;
    enum class MessageBox { WhenNoTerminal, Always, Never };
    MessageBox messageBox = MessageBox::WhenNoTerminal;
    std::string warnings;     // -W: "none", "error" or "" (shown)
    bool trace = false;       // --trace
    std::string originsFile;  // --origins FILE, or ""
    std::string drawing;      // Draw: the drawing's name
    std::string drawingFile;  // Draw: the SVG file to write
    std::string document;     // LongSection: the .lkd file to draw
    std::string selected;     // Window: the file to select (--select), or ""
    // Refused: the language text's key and the argument it names.
    std::string refusalKey;
    std::string refusalArgument;
};

// The entry that stands for the source read from standard input.
inline constexpr const char* kStandardInputEntry = "-";

// `args` without the program's own name.
CommandLineOptions ParseCommandLine(const std::vector<std::string>& args);

// A variable name that -D may assign: letters (the accented ones of the code page too),
// digits and "_", not beginning with a digit.
bool IsAssignableName(const std::string& name);

}  // namespace lark
