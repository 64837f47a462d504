#include "compiler/directives.h"

#include <algorithm>
#include <map>
#include <string>

#include "compiler/block_directives.h"
#include "compiler/command_directives.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/condition.h"
#include "compiler/line_fields.h"
#include "compiler/module_insert.h"
#include "compiler/run_warnings.h"
#include "compiler/source_stage.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"

namespace lark {

namespace {

LineResult Fini(Compiler&, OpenSource&, const LineFields&) {
    return LineResult::Return;
}

LineResult Ignored(Compiler&, OpenSource&, const LineFields&) {
    return LineResult::Next;
}

LineResult Defaults(Compiler& compiler, OpenSource& source, const LineFields&) {
    if (SourceStage::of(compiler).frames.back().wroteOutput) {
        Warn(compiler, compiler.text("Compiler.warnLateDefault"));
    }
    AssignList(compiler, source.stream.readParameterLines());
    AssignList(compiler, source.params);  // the inserting line's values win over the defaults
    return LineResult::Next;
}

// Only the pass over the leading part stops here; the other modes step over the marker.
LineResult RepeatMarker(Compiler&, OpenSource& source, const LineFields&) {
    return source.mode == CompileMode::Leading ? LineResult::Return : LineResult::Next;
}

LineResult EndRepeatMarker(Compiler&, OpenSource& source, const LineFields&) {
    return source.mode == CompileMode::Repeating ? LineResult::Return : LineResult::Next;
}

LineResult Reset(Compiler& compiler, OpenSource&, const LineFields&) {
    VariableStage::of(compiler).varTable.clear();
    return LineResult::Next;
}

LineResult Let(Compiler& compiler, OpenSource&, const LineFields& fields) {
    // The assignments follow "let,"; a bare "let" has none.
    const std::string_view line(fields.line);
    // Limiting the start to the line's length keeps substr from throwing: a bare "let" has three
    // characters, so the cut is at 3 and gives an empty list.
    AssignList(compiler, line.substr(std::min<size_t>(4, line.size())));
    return SkipTest(compiler);
}

}  // namespace

void DirectiveTable::add(std::string_view commandWord, DirectiveHandler handler) {
    handlers_.insert_or_assign(std::string(commandWord), handler);
    if (commandWord.size() < kShortWord) {
        shortWords_.set(CommandTable::ShortWordBit(commandWord.empty() ? '\0' : commandWord[0],
                                                   commandWord.size()));
    }
}

void DirectiveTable::fallBackTo(const CommandTable& commands, DirectiveHandler runCommand) {
    commands_ = &commands;
    runCommand_ = runCommand;
}

DirectiveHandler DirectiveTable::find(std::string_view commandWord) const {
    if (!mayHave(commandWord.empty() ? '\0' : commandWord[0], commandWord.size())) {
        return nullptr;
    }
    if (const auto hit = handlers_.find(commandWord); hit != handlers_.end()) {
        return hit->second;
    }
    return commands_ != nullptr && commands_->find(commandWord) != nullptr ? runCommand_ : nullptr;
}

void RegisterCompilerDirectives(DirectiveTable& table, const CommandTable& commands) {
    table.add("fini", Fini);
    table.add("insert", InsertModule);
    table.add("default", Defaults);
    table.add("option", Ignored);
    table.add("repeat", RepeatMarker);
    table.add("endrepeat", EndRepeatMarker);
    table.add("reset", Reset);
    table.add("let", Let);
    table.add("rem", Ignored);
    table.add("if", Condition);
    RegisterCommandDirectives(table, commands);
    table.add("script", BeginScript);
    table.add("endscript", EndBlock);
    table.add("key-in", BeginKeyin);
    table.add("endkey-in", EndBlock);
    table.add("print", BeginPrint);
    table.add("endprint", EndBlock);
}

// The comparison is exact, so only a lower-case "skip" without blanks ends the file.
LineResult SkipTest(const Compiler& compiler) {
    return LookupVariable(compiler, "repeat") == "skip" ? LineResult::Return : LineResult::Next;
}

}  // namespace lark
