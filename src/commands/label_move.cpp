#include "commands/label_move.h"

#include "commands/command_steps.h"
#include "commands/label_move_listing.h"
#include "compiler/command_directives.h"
#include "compiler/compile_file.h"
#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/genio_request.h"
#include "compiler/line_fields.h"
#include "compiler/mx_piece.h"
#include "compiler/output_lines.h"

namespace lark {

namespace {

constexpr const char* kWord = "labelmove";

// The strings that the label lines select, listed by the engine. The request runs in an MX
// piece of its own when a block is open, and a run that stopped gives no listing at all.
std::optional<std::vector<std::string>> ListStrings(Compiler& compiler, const std::string& model,
                                                    const std::vector<std::string>& labelLines) {
    GenioRequest request{"tmplabelmove.txt", model, {}};
    for (const std::string& line : labelLines) {
        request.lines.push_back("019," + line + ",4=1");
    }
    request.lines.insert(request.lines.end(), {"019,4=-1", "081"});
    return RunGenioRequest(compiler, request);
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
        if (compiler.hosts.mx.stringExists(target, label)) {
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
    const auto listed = ListStrings(compiler, sourceModel, *labelLines);
    if (!listed) {
        return;
    }
    const LabelMoveLines moved = RewriteLabelMoveListing(*listed, *order);
    if (!LabelsAreFree(compiler, target, moved.newLabels)) {
        return;
    }
    std::vector<std::string> lines{"geni," + target};
    lines.insert(lines.end(), moved.lines.begin(), moved.lines.end());
    RunMxLinesNow(compiler, lines);  // beside a block that is open, never into its file
}

void LabelMoveCommand(Compiler& compiler, OpenSource& source, const LineFields& fields) {
    LabelMove(compiler, fields[1], fields[2], source);
}

}  // namespace

void RegisterLabelMove(CommandTable& table) {
    table.add(kWord, LabelMoveCommand);
}

}  // namespace lark
