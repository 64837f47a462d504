#pragma once
// The steps the road commands share: the lines they read from the source up to "end",
// their listing files and their notes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_note.h"
#include "compiler/call_context.h"
#include "compiler/command_directives.h"

namespace lark {

struct OpenSource;

// CompileCommandTemplate, the section [COMMAND:word] of the settings file compiled with
// the parameter list, is the compiler's (compiler/command_directives.h).

// The command's own lines after its parameter lines, each with its bar expressions
// substituted, up to a line "end" (any case); lines beginning with "##" are skipped. A
// source that ends first stops the compile: the lines after the command are not the
// command's. nullopt when the compile stopped.
std::optional<std::vector<std::string>> ReadLinesToEnd(CallContext context, OpenSource& source,
                                                       std::string_view word);

// The value of a setting (a variable of the source) as text.
std::string Setting(CallContext context, std::string_view name);

// The lines of a listing the engine wrote for the command, and the file removed; nullopt,
// with the compile stopped, when there is none.
std::optional<std::vector<std::string>> TakeListing(CallContext context, const std::string& path,
                                                    std::string_view word);

void WriteCommandNote(CallContext context, const CommandNote& note);

}  // namespace lark
