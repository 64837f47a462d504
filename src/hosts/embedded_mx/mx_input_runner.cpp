#include "hosts/embedded_mx/mx_input_runner.h"

#include <filesystem>

#include "foundation/file_line_reader.h"
#include "foundation/text.h"
#include "hosts/embedded_mx/mx_command_families.h"
#include "hosts/embedded_mx/mx_line_batch.h"

namespace lark {

namespace {

// Reads on to the end without running anything, so that lineCount covers the whole file even when
// the run stops early.
int CountRemainingLines(FileLineReader& in) {
    int count = 0;
    for (std::string_view line; in.next(line);) {
        ++count;
    }
    return count;
}

// The command of each line's verb (its first field in lower case, as MxInputLine::verb()
// gives it), found without splitting the line; a run of lines of one verb looks it up once.
class VerbLookup {
  public:
    explicit VerbLookup(const MxCommandTable& commands) : commands_(commands) {}

    // nullptr when no command has the verb.
    const MxCommand* find(std::string_view text) {
        std::string_view verb = text.substr(0, text.find(','));
        while (!verb.empty() && verb.front() == ' ') {
            verb.remove_prefix(1);
        }
        while (!verb.empty() && verb.back() == ' ') {
            verb.remove_suffix(1);
        }
        // known_ keeps the very first call from matching the initial empty verb_ and skipping the
        // table.
        if (known_ && (verb == verb_ || EqualsNoCase(verb, verb_))) {
            return command_;
        }
        verb_.assign(verb);
        for (char& c : verb_) {
            c = FoldByte(c);
        }
        const auto found = commands_.find(verb_);
        command_ = found == commands_.end() ? nullptr : &found->second;
        changesNothing_ = command_ != nullptr && IsAcceptLine(*command_);
        known_ = true;
        return command_;
    }
    // Whether the command found last changes nothing (AcceptLine: moss, disp).
    bool changesNothing() const { return changesNothing_; }

  private:
    // target() matches the stored type exactly, so an entry is recognised only when AcceptLine was
    // assigned as a plain function. Wrapped in a lambda it would give nullptr here and run like
    // other commands, with a savepoint.
    static bool IsAcceptLine(const MxCommand& command) {
        using Plain = MxStep (*)(MxRunContext&, const MxInputLine&);
        const Plain* target = command.target<Plain>();
        return target != nullptr && *target == &AcceptLine;
    }

    const MxCommandTable& commands_;
    std::string verb_;  // in lower case
    bool known_ = false;
    // Points into commands_, so the table must outlive the lookup and stay unchanged while lines
    // run.
    const MxCommand* command_ = nullptr;
    bool changesNothing_ = false;
};

// One command line (its command looked up already) or one line of the open block.
MxStep Dispatch(MxRunContext& context, const MxCommand* command,
                std::unique_ptr<MxBlock>& openBlock, const MxInputLine& line) {
    // The open block comes first: inside it a line such as "crea,X" is the block's to accept or
    // refuse, and command is nullptr.
    if (openBlock) {
        return openBlock->line(context, line);
    }
    if (command == nullptr) {
        return MxStep::fail("unknown command \"" + line.field(0) + "\"");
    }
    return (*command)(context, line);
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
        // The reason is read before rollback(), while the failed commit is still the store's
        // latest operation.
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
    FileLineReader in;
    if (!std::filesystem::is_regular_file(inputPath, error) || !in.open(inputPath)) {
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
    VerbLookup verbs(commands);
    MxInputLine line;
    for (std::string_view text; in.next(text);) {
        const int number = ++result.lineCount;
        // Every line counts towards the batch, so the lines before a long stretch of notes
        // or of a block's points are committed in time however long the stretch is.
        if (!openBlock && IsNoteLine(text)) {
            if (std::optional<MxInputFailure> lost = batch.pass()) {
                return stopAt(std::move(*lost));
            }
            ++result.linesRun;
            continue;
        }
        const MxCommand* command = openBlock ? nullptr : verbs.find(text);
        if (command != nullptr && verbs.changesNothing()) {
            // Taken as it stands: nothing to undo, so no savepoint, and nothing reads its
            // fields.
            if (std::optional<MxInputFailure> lost = batch.pass()) {
                return stopAt(std::move(*lost));
            }
            ++result.linesRun;
            continue;
        }
        SplitInputLineInto(line, number, text);
        MxStep step;
        if (openBlock && openBlock->keepsInMemory(line)) {
            step = openBlock->line(context, line);
            if (!step.ok()) {
                if (std::optional<MxInputFailure> lost = batch.commit()) {
                    return stopAt(std::move(*lost));
                }
                return stopAt(MxInputFailure{number, std::string(text), std::move(step.failure)});
            }
            if (std::optional<MxInputFailure> lost = batch.pass()) {
                return stopAt(std::move(*lost));
            }
        } else if (std::optional<MxInputFailure> failure =
                       batch.run(number, text, [&]() -> MxStep& {
                           step = Dispatch(context, command, openBlock, line);
                           return step;
                       })) {
            return stopAt(std::move(*failure));
        }
        if (step.closesBlock) {
            openBlock.reset();
        } else if (step.opens) {
            openBlock = std::move(step.opens);
        }
        ++result.linesRun;
    }
    if (std::optional<MxInputFailure> lost = batch.commit()) {
        return stopAt(std::move(*lost));
    }
    if (in.tooLong()) {
        result.failure = MxInputFailure{
            result.lineCount + 1, "",
            "the line is longer than " + std::to_string(in.longestLine() >> 20) +
                " MB, the longest line the engine reads (the rest of the input was not run)"};
    } else if (in.failed()) {
        result.failure = MxInputFailure{result.lineCount + 1, "",
                                        "the input file \"" + inputPath + "\" cannot be read"};
    } else if (openBlock) {
        result.failure = MxInputFailure{result.lineCount + 1, "", openBlock->unfinished()};
    }
    return result;
}

}  // namespace lark
