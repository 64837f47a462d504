#include "compiler/run_warnings.h"

#include "compiler/compiler.h"
#include "compiler/source_stage.h"

namespace lark {

void RunWarnings::clear() {
    warnings_.clear();
    places_.clear();
}

bool RunWarnings::add(RunWarning warning) {
    if (!places_.insert(warning.file + '\n' + std::to_string(warning.line)).second) {
        return false;
    }
    warnings_.push_back(std::move(warning));
    return true;
}

void Warn(Compiler& compiler, std::string_view text) {
    RunWarnings& warnings = compiler.warnings();
    if (warnings.mode == WarningMode::None || compiler.stopped()) {
        return;
    }
    if (warnings.mode == WarningMode::Error) {
        compiler.fail(compiler.text("Compiler.warningStops", text));
        return;
    }
    RunWarning warning{std::string(text), compiler.whereText(), {}, 0};
    if (!SourceStage::of(compiler).frames.empty()) {
        warning.file = SourceStage::of(compiler).frames.back().fullPath;
        warning.line = SourceStage::of(compiler).frames.back().lineNumber;
    }
    warnings.add(std::move(warning));
}

std::string WarningText(const Compiler& compiler, const RunWarning& warning) {
    const std::string text = compiler.text("Compiler.warning", warning.text);
    return warning.where.empty() ? text : text + "\n" + warning.where;
}

}  // namespace lark
