#include "compiler/command_directives.h"

#include <cassert>

#include "compiler/call_context.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/file_commands.h"
#include "compiler/flush_output.h"
#include "compiler/line_fields.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark {

namespace {

LineResult StopIfStopped(const Compiler& compiler) {
    return compiler.stopped() ? LineResult::Return : LineResult::Next;
}

LineResult RunCommand(Compiler& compiler, OpenSource& source, const LineFields& fields) {
    const CommandEntry* command = compiler.commands.find(ToLower(fields[0]));
    assert(command != nullptr);  // the directive table hands on only the words it found there
    if (command->templateName.empty()) {
        command->handler(compiler, source, fields);
        return StopIfStopped(compiler);
    }
    FlushOutput(compiler);
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    const std::string params = source.stream.readParameterLines();
    if (!command->fixedDefaults.empty()) {
        AssignList(compiler, command->fixedDefaults);
    }
    CompileCommandTemplate(compiler, command->templateName, params);
    if (!command->fixedDefaults.empty()) {
        AssignList(compiler, params);
    }
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    command->handler(compiler, source, fields);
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

void CompileCommandTemplate(Compiler& compiler, std::string_view templateName,
                            std::string_view params) {
    const std::string entry =
        compiler.session.settingsIniPath + " [COMMAND:" + std::string(templateName) + "]";
    CompileFile(compiler, entry, "", "", params, CompileMode::Whole);
}

void RegisterCommandDirectives(DirectiveTable& directives, const CommandTable& commands) {
    directives.fallBackTo(commands, RunCommand);
    directives.add("drawxsection", DrawXSection);
    directives.add("kill", KillFile);
    directives.add("copyfile", CopyFile);
}

}  // namespace lark
