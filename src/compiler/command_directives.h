#pragma once
// The command directives: the command words whose work a handler does (labelmove,
// trimsection, superelevation, earthwork->excel, ditch_list, ditch_pips) and drawxsection,
// which only assigns its parameter lines.
//
// Every one of them first runs the output compiled so far, so that the handler sees the
// models as the lines above it left them. Then the command's settings are made, in this
// order, each later step winning over the earlier ones:
//   1. the fixed defaults of a few commands (trimsection: mask1 to mask8 "????";
//      ditch_list: the start and end chainages "?", take them from the master string);
//   2. its template, the section [COMMAND:word] of Larkspire.ini, compiled like an
//      inserted module with the source's parameter lines (its default lines re-apply them);
//   3. for the commands with fixed defaults, the source's parameter lines once more, so
//      that they win over anything the template set;
// and then the handler runs. A command word whose handler is not registered stops the
// compile before anything is run or read.

#include <map>
#include <string>
#include <string_view>

#include "compiler/directives.h"

namespace lark {

class Compiler;
struct LineFields;
struct OpenSource;

// A command handler: reads its settings from the variable table, the command line's fields
// from `fields` (field 1 and 2 as written), further lines from `source`, writes its MX
// input through the output channel and fails the compile through compiler.fail().
using CommandHandler = void (*)(Compiler& compiler, OpenSource& source, const LineFields& fields);

class CommandTable {
  public:
    // Words are given in lower case; a word already in the table gets the new handler.
    void add(std::string_view commandWord, CommandHandler handler);
    CommandHandler find(std::string_view commandWord) const;

  private:
    std::map<std::string, CommandHandler, std::less<>> handlers_;
};

// The command directives, drawxsection, kill and copyfile.
void RegisterCommandDirectives(DirectiveTable& table);

// Compiles the section [COMMAND:word] of the settings file with the parameter list; a
// missing section fails the compile with Messages.s13.
void CompileCommandTemplate(Compiler& compiler, std::string_view commandWord,
                            std::string_view params);

}  // namespace lark
