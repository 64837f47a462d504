#include "compiler/directives.h"

#include <algorithm>
#include <map>
#include <string>

#include "compiler/block_directives.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/condition.h"
#include "compiler/module_insert.h"
#include "compiler/variables.h"

namespace lark {

namespace {

LineResult Fini(Compiler&, OpenSource&) {
    return LineResult::Return;
}

LineResult Ignored(Compiler&, OpenSource&) {
    return LineResult::Next;
}

LineResult Defaults(Compiler& compiler, OpenSource& source) {
    AssignList(compiler, source.stream.readParameterLines());
    AssignList(compiler, source.params);  // the inserting line's values win over the defaults
    return LineResult::Next;
}

LineResult RepeatMarker(Compiler&, OpenSource& source) {
    return source.mode == CompileMode::Leading ? LineResult::Return : LineResult::Next;
}

LineResult EndRepeatMarker(Compiler&, OpenSource& source) {
    return source.mode == CompileMode::Repeating ? LineResult::Return : LineResult::Next;
}

LineResult Reset(Compiler& compiler, OpenSource&) {
    compiler.vars.clear();
    return LineResult::Next;
}

LineResult Let(Compiler& compiler, OpenSource&) {
    // The assignments follow "let,"; a bare "let" has none.
    const std::string_view line(compiler.lineBuf);
    AssignList(compiler, line.substr(std::min<size_t>(4, line.size())));
    return SkipTest(compiler);
}

// Directives that this version recognises but cannot carry out yet: they stop the compile
// rather than reach the MX input as if they were MX lines.
LineResult NotAvailable(Compiler& compiler, OpenSource&) {
    compiler.fail(compiler.text("Compiler.notAvailable", compiler.fieldTable[0]));
    return LineResult::Return;
}

const std::map<std::string, DirectiveHandler, std::less<>>& DirectiveTable() {
    static const std::map<std::string, DirectiveHandler, std::less<>> table{
        {"fini", Fini},
        {"insert", InsertModule},
        {"default", Defaults},
        {"option", Ignored},
        {"repeat", RepeatMarker},
        {"endrepeat", EndRepeatMarker},
        {"reset", Reset},
        {"let", Let},
        {"rem", Ignored},
        {"if", Condition},
        {"labelmove", NotAvailable},
        {"trimsection", NotAvailable},
        {"drawxsection", NotAvailable},
        {"superelevation", NotAvailable},
        {"earthwork->excel", NotAvailable},
        {"ditch_list", NotAvailable},
        {"ditch_pips", NotAvailable},
        {"xlmacro", NotAvailable},
        {"xlput", NotAvailable},
        {"kill", NotAvailable},
        {"copyfile", NotAvailable},
        {"script", BeginScript},
        {"endscript", EndBlock},
        {"key-in", BeginKeyin},
        {"endkey-in", EndBlock},
        {"print", BeginPrint},
        {"endprint", EndBlock},
    };
    return table;
}

}  // namespace

DirectiveHandler FindDirective(std::string_view commandWord) {
    const auto& table = DirectiveTable();
    const auto hit = table.find(commandWord);
    return hit == table.end() ? nullptr : hit->second;
}

LineResult SkipTest(const Compiler& compiler) {
    return LookupVariable(compiler, "repeat") == "skip" ? LineResult::Return : LineResult::Next;
}

}  // namespace lark
