#pragma once
// The dispatch of the commands of the command table (command_table.h), and drawxsection,
// kill and copyfile, which the compiler carries out itself.
//
// A command with a template first runs the output compiled so far, so that the handler
// sees the models as the lines above it left them. Then its settings are made, in this
// order, each later step winning over the earlier ones:
//   1. its fixed defaults, when it has any (trimsection: mask1 to mask8 "????";
//      ditch_list: the start and end chainages "?", take them from the master string);
//   2. its template, the section [COMMAND:name] of Larkspire.ini, compiled like an
//      inserted module with the source's parameter lines (its default lines re-apply them);
//   3. for the commands with fixed defaults, the source's parameter lines once more, so
//      that they win over anything the template set;
// and then the handler runs. A command without a template (xlput) is its handler alone.

#include <string_view>

#include "compiler/directives.h"

namespace lark {

class Compiler;
struct LineFields;
struct OpenSource;

// drawxsection (which only assigns its parameter lines), kill and copyfile; and the
// fallback of the directive lookup to the command table.
void RegisterCommandDirectives(DirectiveTable& directives, const CommandTable& commands);

// Compiles the section [COMMAND:name] of the settings file with the parameter list; a
// missing section fails the compile with Messages.s13.
void CompileCommandTemplate(Compiler& compiler, std::string_view templateName,
                            std::string_view params);

}  // namespace lark
