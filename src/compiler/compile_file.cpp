#include "compiler/compile_file.h"

#include <cassert>

#include "compiler/compiler.h"
#include "compiler/directives.h"
#include "compiler/entry_resolution.h"
#include "compiler/fields.h"
#include "compiler/line_fields.h"
#include "compiler/line_templates.h"
#include "compiler/output_lines.h"
#include "compiler/run_trace.h"
#include "compiler/source_stage.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark {

namespace {

// Pops the frame of a file when its compile returns, on every path.
class FrameGuard {
  public:
    FrameGuard(Compiler& compiler, std::string displayName, int lineNumber, std::string fullPath)
        : frames_(SourceStage::of(compiler).frames),
          innermost_(SourceStage::of(compiler).innermost),
          depth_(frames_.size() + 1) {
        frames_.push_back(SourceFrame{std::move(displayName), lineNumber, std::move(fullPath),
                                      ++SourceStage::of(compiler).openings});
        innermost_ = &frames_.back();
    }
    ~FrameGuard() {
        assert(frames_.size() == depth_);  // the frames of the files inserted were popped first
        frames_.pop_back();
        innermost_ = frames_.empty() ? nullptr : &frames_.back();
    }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    SourceFrame& frame() { return frames_.back(); }

  private:
    std::deque<SourceFrame>& frames_;
    SourceFrame*& innermost_;
    [[maybe_unused]] size_t depth_;  // the frames with this file's own
};

// Whether the line begins with "if " in any case (looked at byte by byte: most lines
// begin otherwise).
bool BeginsWithIf(std::string_view line) {
    return line.size() >= 3 && (line[0] == 'i' || line[0] == 'I') && StartsWithNoCase(line, "if ");
}

// The line as the split sees it: "##" comments, "#" assignments and "if " conditions
// rewritten into their directive form (in `rewritten`). The written form of an ordinary
// line is unchanged.
std::string_view DirectiveForm(const std::string& line, std::string& rewritten) {
    if (line.rfind("##", 0) == 0) {
        return "rem";
    }
    if (line.rfind('#', 0) == 0) {
        const std::string_view rest = std::string_view(line).substr(1);
        if (BeginsWithIf(rest)) {
            rewritten.assign("if,").append(rest.substr(3));
        } else {
            rewritten.assign("let,").append(rest).append(",");
        }
        return rewritten;
    }
    if (BeginsWithIf(line)) {
        rewritten.assign("if,").append(std::string_view(line).substr(3));
        return rewritten;
    }
    return line;
}

// What the line loop of one file keeps from line to line, so that a line reuses the
// storage of the one before it.
struct LineScratch {
    std::string written;      // the line with its bar expressions replaced
    LineFields fields;        // the fields of the line; a nested compile has its own
    std::string rewritten;    // the line in its directive form, when that differs
    std::string commandWord;  // field 0 in lower case
};

// The command word: field 0 of the line in its directive form, in lower case ("" for a
// note line, which is always an ordinary line). False when it can be no directive's word:
// most lines are ordinary MX lines, told by the first byte and the length of the field
// without lowering it.
bool CommandWord(const DirectiveTable& directives, const FirstField& first,
                 const std::string& written, std::string& word) {
    word.clear();
    const std::string_view field = written.rfind("   ", 0) == 0 ? std::string_view() : first.text;
    if (!directives.mayHave(field.empty() ? '\0' : FoldByte(field[0]), field.size())) {
        return false;
    }
    for (const char c : field) {
        word += FoldByte(c);
    }
    return true;
}

LineResult CompileLine(Compiler& compiler, OpenSource& source, LineScratch& scratch) {
    const std::string& line = source.stream.readLine();
    if (line.rfind('[', 0) == 0) {
        return LineResult::Return;  // a section ends at the next label line
    }
    CompactVariables(compiler);
    std::string& written = scratch.written;
    SubstituteLine(compiler, line, written);
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    const std::string_view form = DirectiveForm(written, scratch.rewritten);
    LineFields& fields = scratch.fields;
    const std::optional<FirstField> first = FirstFieldOf(form);
    if (!first) {
        SplitFields(compiler, form, fields);  // fails at the same field
        return LineResult::Return;
    }
    const bool mayBeDirective =
        CommandWord(compiler.directives, *first, written, scratch.commandWord);
    if (const DirectiveHandler handler =
            mayBeDirective ? compiler.directives.find(scratch.commandWord) : nullptr) {
        if (!SplitFields(compiler, form, fields)) {
            return LineResult::Return;
        }
        if (written.rfind("   ", 0) == 0) {
            fields.fieldTable[0].clear();  // a note line is always an ordinary line
        }
        return handler(compiler, source, fields);
    }
    // An ordinary line: its fields are not needed, only that it splits.
    if (!CheckFields(compiler, form, *first)) {
        return LineResult::Return;
    }
    WriteCompiledLine(compiler, written);
    return LineResult::Next;
}

bool SeekStart(Compiler& compiler, OpenSource& source, const std::string& fileName,
               const std::string& label) {
    if (!label.empty() && !source.stream.seekLine(label)) {
        compiler.fail(compiler.text("Messages.s13", fileName, label));
        return false;
    }
    if (source.mode == CompileMode::Repeating || source.mode == CompileMode::Trailing) {
        const char* marker = source.mode == CompileMode::Repeating ? "repeat" : "endrepeat";
        if (!source.stream.seekLine(marker)) {
            compiler.fail(compiler.text("Messages.s14", marker));
            return false;
        }
    }
    return true;
}

std::string UnreadSourceMessage(const Compiler& compiler, const std::string& path,
                                const FileLinesFailure& failure) {
    using Kind = FileLinesFailure::Kind;
    if (failure.kind == Kind::LineTooLong) {
        // The text names the limit, kMaxTextBytes.
        return compiler.text("Compiler.sourceLineTooLong", path,
                             std::to_string(failure.lineNumber));
    }
    if (failure.kind == Kind::NotRegular) {
        return compiler.text("Compiler.notRegularSource", path);
    }
    if (!failure.reason.empty()) {
        return compiler.text("Compiler.cannotReadBecause", path, failure.reason);
    }
    return compiler.text("Compiler.cannotRead", path);
}

}  // namespace

void CompileFile(Compiler& compiler, std::string_view entry, const std::string& callerFolder,
                 const std::string& callerPath, std::string_view params, CompileMode mode) {
    if (compiler.stopped()) {
        return;
    }
    if (SourceStage::of(compiler).frames.size() >= static_cast<size_t>(Compiler::kMaxInsertDepth)) {
        compiler.fail(compiler.text("Compiler.tooDeep", std::to_string(Compiler::kMaxInsertDepth),
                                    std::string(entry)));
        return;
    }
    const std::shared_ptr<const ResolvedEntry> resolved =
        ResolveEntry(compiler, entry, callerFolder, callerPath);
    if (resolved->fullPath.empty()) {
        compiler.fail(resolved->notRegular.empty()
                          ? compiler.text("Messages.s9", resolved->fileName)
                          : compiler.text("Compiler.notRegularSource", resolved->notRegular));
        return;
    }
    if (resolved->lines == nullptr) {
        compiler.fail(UnreadSourceMessage(compiler, resolved->fullPath, resolved->unread));
        return;
    }
    if (mode == CompileMode::Whole || mode == CompileMode::Leading) {
        TraceOpened(compiler, entry, callerFolder, *resolved);
    }
    OpenSource source{resolved->fullPath, resolved->folder, SourceStream(resolved->lines),
                      std::string(params), mode};
    // A missing label or marker is reported at the line that named the file.
    if (!SeekStart(compiler, source, resolved->fileName, resolved->label)) {
        return;
    }
    FrameGuard guard(compiler, resolved->fileName, source.stream.linesRead(), source.fullPath);
    source.stream.attach(&guard.frame());
    LineScratch scratch;
    while (!compiler.stopped() && !source.stream.atEnd()) {
        if (CompileLine(compiler, source, scratch) == LineResult::Return) {
            return;
        }
    }
}

}  // namespace lark
