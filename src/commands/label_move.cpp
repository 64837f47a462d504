#include "commands/label_move.h"

#include "commands/command_steps.h"
#include "commands/label_move_listing.h"
#include "compiler/call_context.h"
#include "compiler/command_table.h"
#include "compiler/compile_file.h"
#include "compiler/genio_request.h"
#include "compiler/line_fields.h"

namespace lark {

namespace {

constexpr const char* kWord = "labelmove";

// The strings that the label lines select, listed by the engine. The request runs in an MX
// piece of its own when a block is open, and a run that stopped gives no listing at all.
std::optional<std::vector<std::string>> ListStrings(CallContext context, const std::string& model,
                                                    const std::vector<std::string>& labelLines) {
    GenioRequest request{"tmplabelmove.txt", model, {}};
    for (const std::string& line : labelLines) {
        request.lines.push_back("019," + line + ",4=1");
    }
    request.lines.insert(request.lines.end(), {"019,4=-1", "081"});
    return context.runGenio(request);
}

// Stops the compile when two copied strings would get one label, or one would replace a
// string of the target model: the engine would replace the string without a word.
bool LabelsAreFree(CallContext context, const std::string& target,
                   const std::vector<std::string>& labels) {
    if (const std::string twice = RepeatedLabel(labels); !twice.empty()) {
        context.fail(context.text("Commands.labelClash", twice, target));
        return false;
    }
    for (const std::string& label : labels) {
        if (context.mx().stringExists(target, label)) {
            context.fail(context.text("Commands.labelExists", target, label));
            return false;
        }
    }
    return true;
}

void LabelMove(CallContext context, const std::string& sourceModel, const std::string& target,
               OpenSource& source) {
    const std::string orderText = Setting(context, "order");
    const auto order = ParseLabelOrder(orderText);
    if (!order) {
        context.fail(context.text("Commands.labelOrder", orderText));
        return;
    }
    const auto labelLines = ReadLinesToEnd(context, source, kWord);
    if (!labelLines) {
        return;
    }
    const auto listed = ListStrings(context, sourceModel, *labelLines);
    if (!listed) {
        return;
    }
    const LabelMoveLines moved = RewriteLabelMoveListing(*listed, *order);
    if (!LabelsAreFree(context, target, moved.newLabels)) {
        return;
    }
    std::vector<std::string> lines{"geni," + target};
    lines.insert(lines.end(), moved.lines.begin(), moved.lines.end());
    context.runMxLinesNow(lines);  // beside a block that is open, never into its file
}

void LabelMoveCommand(CallContext context, OpenSource& source, const LineFields& fields) {
    LabelMove(context, fields[1], fields[2], source);
}

}  // namespace

void RegisterLabelMove(CommandTable& table) {
    table.add(kWord, {LabelMoveCommand, {}, kWord});
}

}  // namespace lark
