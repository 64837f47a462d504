/*
 * Binds command words to directives that bring the output up to date, build the command's settings
 * in the variable table and then hand over to a handler. The words share one directive, which
 * finds the handler by the word itself, so a word needs an entry in both the directive table and
 * the command table. Settings reach the handler through the variable table, so the order of the
 * assignments decides which value it sees.
 */
#include "compiler/command_directives.h"

#include <array>

#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/file_commands.h"
#include "compiler/flush_output.h"
#include "compiler/line_fields.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The settings a command has before its template: "" for none.
std::string FixedDefaults(std::string_view commandWord) {
    if (commandWord == "trimsection") {
        std::string list;
        for (int mask = 1; mask <= 8; ++mask) {
            list += "mask" + std::to_string(mask) + "=\"????\",";
        }
        return list;
    }
    if (commandWord == "ditch_list") {
        return "\xE1xs=\"?\",\xE1xe=\"?\",";  // the code page's "áxs" and "áxe"
    }
    return {};
}

LineResult StopIfStopped(const Compiler& compiler) {
    return compiler.stopped() ? LineResult::Return : LineResult::Next;
}

LineResult RunCommand(Compiler& compiler, OpenSource& source, const LineFields& fields) {
    const std::string word = ToLower(fields[0]);
    const CommandHandler handler = compiler.commands.find(word);
    // Checked before the flush, so an unknown command leaves the pending output unrun.
    if (handler == nullptr) {
        compiler.fail(compiler.text("Compiler.notAvailable", fields[0]));
        return LineResult::Return;
    }
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    // Read once and kept, because the list is used twice: by the template and, for commands with
    // fixed defaults, by the assignment after it.
    const std::string params = source.stream.readParameterLines();
    const std::string fixed = FixedDefaults(word);
    if (!fixed.empty()) {
        AssignList(compiler, fixed);
    }
    CompileCommandTemplate(compiler, word, params);
    if (!fixed.empty()) {
        AssignList(compiler, params);
    }
    // Set after the template, so field 1 of the command line replaces any mref the template
    // assigned.
    if (word == "superelevation" && !compiler.stopped() &&
        !compiler.variables.varTable.assign("mref", fields[1])) {
        compiler.fail(compiler.text("Compiler.tableFull", "mref"));
    }
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    handler(compiler, source, fields);
    return StopIfStopped(compiler);
}

// Needs no entry in the command table and compiles no template; the flush still comes before the
// assignments.
LineResult DrawXSection(Compiler& compiler, OpenSource& source, const LineFields&) {
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    AssignList(compiler, source.stream.readParameterLines());
    return StopIfStopped(compiler);
}

}  // namespace

void CommandTable::add(std::string_view commandWord, CommandHandler handler) {
    handlers_.insert_or_assign(std::string(commandWord), handler);
}

CommandHandler CommandTable::find(std::string_view commandWord) const {
    const auto hit = handlers_.find(commandWord);
    return hit == handlers_.end() ? nullptr : hit->second;
}

void CompileCommandTemplate(Compiler& compiler, std::string_view commandWord,
                            std::string_view params) {
    // The label in brackets makes CompileFile start below that section's line, and the compile
    // ends at the next line that begins with "[".
    const std::string entry =
        compiler.session.settingsIniPath + " [COMMAND:" + std::string(commandWord) + "]";
    CompileFile(compiler, entry, "", "", params, CompileMode::Whole);
}

void RegisterCommandDirectives(DirectiveTable& table) {
    for (const char* word : {"labelmove", "trimsection", "superelevation", "earthwork->excel",
                             "ditch_list", "ditch_pips"}) {
        table.add(word, RunCommand);
    }
    table.add("drawxsection", DrawXSection);
    table.add("kill", KillFile);
    table.add("copyfile", CopyFile);
}

}  // namespace lark
