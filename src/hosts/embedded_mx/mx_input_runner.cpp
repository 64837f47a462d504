#include "hosts/embedded_mx/mx_input_runner.h"

#include <filesystem>
#include <fstream>

#include "foundation/text.h"
#include "hosts/embedded_mx/mx_command_families.h"
#include "hosts/embedded_mx/mx_line_batch.h"

namespace lark {

namespace {

// Reads lines as splitLines does: LF or CR LF ends a line, a last line without an ending
// counts as a line.
bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

int CountRemainingLines(std::istream& in) {
    int count = 0;
    std::string line;
    while (ReadLine(in, line)) {
        ++count;
    }
    return count;
}

// One command line or one line of the open block.
MxStep Dispatch(MxRunContext& context, const MxCommandTable& commands,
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

// A line whose command changes nothing (AcceptLine) needs no savepoint of its own.
bool ChangesNothing(const MxCommandTable& commands, const MxInputLine& line) {
    const auto command = commands.find(line.verb());
    if (command == commands.end()) {
        return false;
    }
    using Plain = MxStep (*)(MxRunContext&, const MxInputLine&);
    const Plain* target = command->second.target<Plain>();
    return target != nullptr && *target == &AcceptLine;
}

}  // namespace

MxStep RunAsTransaction(MxRunContext& context, const std::function<MxStep()>& run) {
    if (!context.store.begin()) {
        return MxStep::fail("the model database cannot be changed: " + context.store.lastError());
    }
    MxStep step = run();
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

MxRunResult RunMxInput(const std::string& inputPath, MxRunContext& context,
                       const MxCommandTable& commands) {
    MxRunResult result;
    result.inputPath = inputPath;
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(inputPath, error)) {
        in.open(inputPath, std::ios::binary);
    }
    if (!in.is_open()) {
        result.failure = MxInputFailure{
            0, "", "the input file \"" + inputPath + "\" does not exist or cannot be read"};
        return result;
    }
    context.session.listingStarted = false;
    std::unique_ptr<MxBlock> openBlock;
    MxLineBatch batch(context.store);
    const auto stopAt = [&](MxInputFailure failure) {
        result.lineCount += CountRemainingLines(in);
        result.linesRun = failure.lineNumber - 1;
        result.failure = std::move(failure);
        return result;
    };
    std::string text;
    MxInputLine line;
    while (ReadLine(in, text)) {
        const int number = ++result.lineCount;
        if (openBlock || !IsNoteLine(text)) {
            SplitInputLineInto(line, number, text);
            MxStep step;
            if (openBlock && openBlock->keepsInMemory(line)) {
                step = openBlock->line(context, line);
                if (!step.ok()) {
                    if (std::optional<MxInputFailure> lost = batch.commit()) {
                        return stopAt(std::move(*lost));
                    }
                    return stopAt(MxInputFailure{number, text, std::move(step.failure)});
                }
            } else if (!openBlock && ChangesNothing(commands, line)) {
                // Taken as it stands: nothing to undo, so no savepoint.
                if (std::optional<MxInputFailure> lost = batch.pass()) {
                    return stopAt(std::move(*lost));
                }
            } else if (std::optional<MxInputFailure> failure =
                           batch.run(number, text, [&]() -> MxStep& {
                               step = Dispatch(context, commands, openBlock, line);
                               return step;
                           })) {
                return stopAt(std::move(*failure));
            }
            if (step.closesBlock) {
                openBlock.reset();
            } else if (step.opens) {
                openBlock = std::move(step.opens);
            }
        }
        ++result.linesRun;
    }
    if (std::optional<MxInputFailure> lost = batch.commit()) {
        return stopAt(std::move(*lost));
    }
    if (in.bad()) {
        result.failure = MxInputFailure{result.lineCount + 1, "",
                                        "the input file \"" + inputPath + "\" cannot be read"};
    } else if (openBlock) {
        result.failure = MxInputFailure{result.lineCount + 1, "", openBlock->unfinished()};
    }
    return result;
}

}  // namespace lark
