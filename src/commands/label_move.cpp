#include "commands/label_move.h"

#include "commands/command_steps.h"
#include "commands/label_move_listing.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/line_fields.h"
#include "compiler/output_lines.h"

namespace lark {

namespace {

constexpr const char* kWord = "labelmove";

// Lists the strings that the label lines select into the listing file.
void ListStrings(Compiler& compiler, const std::string& listing, const std::string& model,
                 const std::vector<std::string>& labelLines) {
    WriteCompiledLine(compiler, "over," + listing + ",genio");
    WriteCompiledLine(compiler, "geni," + model);
    for (const std::string& line : labelLines) {
        WriteCompiledLine(compiler, "019," + line + ",4=1");
    }
    for (const char* line : {"019,4=-1", "081", "999", "over,,genio"}) {
        WriteCompiledLine(compiler, line);
    }
    FlushOutput(compiler);
}

// Stops the compile when two copied strings would get one label, or one would replace a
// string of the target model: the engine would replace the string without a word.
bool LabelsAreFree(Compiler& compiler, const std::string& target,
                   const std::vector<std::string>& labels) {
    if (const std::string twice = RepeatedLabel(labels); !twice.empty()) {
        compiler.fail(compiler.text("Commands.labelClash", twice, target));
        return false;
    }
    for (const std::string& label : labels) {
        if (compiler.hosts.mx.StringExists(target, label)) {
            compiler.fail(compiler.text("Commands.labelExists", target, label));
            return false;
        }
    }
    return true;
}

void LabelMove(Compiler& compiler, const std::string& sourceModel, const std::string& target,
               OpenSource& source) {
    const std::string orderText = Setting(compiler, "order");
    const auto order = ParseLabelOrder(orderText);
    if (!order) {
        compiler.fail(compiler.text("Commands.labelOrder", orderText));
        return;
    }
    const auto labelLines = ReadLinesToEnd(compiler, source, kWord);
    if (!labelLines) {
        return;
    }
    const std::string listing = compiler.session.projectDir + "tmplabelmove.txt";
    ListStrings(compiler, listing, sourceModel, *labelLines);
    if (compiler.stopped()) {
        return;
    }
    const auto listed = TakeListing(compiler, listing, kWord);
    if (!listed) {
        return;
    }
    const LabelMoveLines moved = RewriteLabelMoveListing(*listed, *order);
    if (!LabelsAreFree(compiler, target, moved.newLabels)) {
        return;
    }
    WriteCompiledLine(compiler, "geni," + target);
    for (const std::string& line : moved.lines) {
        WriteCompiledLine(compiler, line);
    }
    FlushOutput(compiler);
}

LineResult LabelMoveDirective(Compiler& compiler, OpenSource& source, const LineFields& fields) {
    FlushOutput(compiler);
    if (!compiler.stopped()) {
        CompileCommandTemplate(compiler, kWord, source.stream.readParameterLines());
    }
    if (!compiler.stopped()) {
        LabelMove(compiler, fields[1], fields[2], source);
    }
    return compiler.stopped() ? LineResult::Return : LineResult::Next;
}

}  // namespace

void RegisterLabelMove(DirectiveTable& table) {
    table.add(kWord, LabelMoveDirective);
}

}  // namespace lark
