#include "hosts/embedded_mx/mx_input_runner.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "foundation/text.h"

namespace lark {

namespace {

std::optional<std::string> readInput(const std::string& path, std::string& reason) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        reason = "the input file \"" + path + "\" does not exist or is not a file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) {
        reason = "the input file \"" + path + "\" cannot be read";
        return std::nullopt;
    }
    return content.str();
}

// One command line or one line of the open block.
MxStep dispatch(MxRunContext& context, const MxCommandTable& commands,
                std::unique_ptr<MxBlock>& openBlock, const MxInputLine& line) {
    if (openBlock) {
        return openBlock->line(context, line);
    }
    const std::string verb = line.verb();
    const auto command = commands.find(verb);
    if (command == commands.end()) {
        return MxStep::fail("unknown command \"" + line.field(0) + "\"");
    }
    return command->second(context, line);
}

// Carries out one line as one transaction: all of its effect lands, or none.
MxStep runLine(MxRunContext& context, const MxCommandTable& commands,
               std::unique_ptr<MxBlock>& openBlock, const MxInputLine& line) {
    if (!context.store.begin()) {
        return MxStep::fail("the model database cannot be changed: " + context.store.lastError());
    }
    MxStep step = dispatch(context, commands, openBlock, line);
    if (!step.ok()) {
        context.store.rollback();
        return step;
    }
    if (!context.store.commit()) {
        std::string reason = "the change cannot be saved: " + context.store.lastError();
        context.store.rollback();
        return MxStep::fail(std::move(reason));
    }
    return step;
}

}  // namespace

MxRunResult runMxInput(const std::string& inputPath, MxRunContext& context,
                       const MxCommandTable& commands) {
    MxRunResult result;
    result.inputPath = inputPath;
    std::string reason;
    const auto content = readInput(inputPath, reason);
    if (!content) {
        result.failure = MxInputFailure{0, "", reason};
        return result;
    }
    const std::vector<std::string> lines = splitLines(*content);
    result.lineCount = static_cast<int>(lines.size());
    std::unique_ptr<MxBlock> openBlock;
    for (const std::string& text : lines) {
        const int number = result.linesRun + 1;
        if (openBlock || !isNoteLine(text)) {
            MxStep step = runLine(context, commands, openBlock, splitInputLine(number, text));
            if (!step.ok()) {
                result.failure = MxInputFailure{number, text, std::move(step.failure)};
                return result;
            }
            if (step.closesBlock) {
                openBlock.reset();
            } else if (step.opens) {
                openBlock = std::move(step.opens);
            }
        }
        ++result.linesRun;
    }
    if (openBlock) {
        result.failure = MxInputFailure{result.lineCount + 1, "", openBlock->unfinished()};
    }
    return result;
}

}  // namespace lark
