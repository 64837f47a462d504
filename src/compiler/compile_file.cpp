#include "compiler/compile_file.h"

#include "compiler/compiler.h"
#include "compiler/directives.h"
#include "compiler/entry_resolution.h"
#include "compiler/fields.h"
#include "compiler/line_fields.h"
#include "compiler/line_templates.h"
#include "compiler/output_lines.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark {

namespace {

// Pops the frame of a file when its compile returns, on every path.
class FrameGuard {
  public:
    FrameGuard(Compiler& compiler, std::string displayName, int lineNumber, std::string fullPath)
        : frames_(compiler.sources.frames) {
        frames_.push_back(SourceFrame{std::move(displayName), lineNumber, std::move(fullPath)});
    }
    ~FrameGuard() { frames_.pop_back(); }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
    SourceFrame& frame() { return frames_.back(); }

  private:
    std::deque<SourceFrame>& frames_;
};

// The line as the split sees it: "##" comments, "#" assignments and "if " conditions
// rewritten into their directive form (in `rewritten`). The written form of an ordinary
// line is unchanged.
std::string_view DirectiveForm(const std::string& line, std::string& rewritten) {
    if (line.rfind("##", 0) == 0) {
        return "rem";
    }
    if (line.rfind('#', 0) == 0) {
        const std::string_view rest = std::string_view(line).substr(1);
        if (StartsWithNoCase(rest, "if ")) {
            rewritten.assign("if,").append(rest.substr(3));
        } else {
            rewritten.assign("let,").append(rest).append(",");
        }
        return rewritten;
    }
    if (StartsWithNoCase(line, "if ")) {
        rewritten.assign("if,").append(std::string_view(line).substr(3));
        return rewritten;
    }
    return line;
}

// What the line loop of one file keeps from line to line, so that a line reuses the
// storage of the one before it.
struct LineScratch {
    LineFields fields;        // the fields of the line; a nested compile has its own
    std::string rewritten;    // the line in its directive form, when that differs
    std::string commandWord;  // field 0 in lower case
};

LineResult CompileLine(Compiler& compiler, OpenSource& source, LineScratch& scratch) {
    const std::string& line = source.stream.readLine();
    if (line.rfind('[', 0) == 0) {
        return LineResult::Return;  // a section ends at the next label line
    }
    CompactVariables(compiler);
    const std::string written = SubstituteLine(compiler, line);
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    LineFields& fields = scratch.fields;
    if (!SplitFields(compiler, DirectiveForm(written, scratch.rewritten), fields)) {
        return LineResult::Return;
    }
    if (written.rfind("   ", 0) == 0) {
        fields.fieldTable[0].clear();  // a note line is always an ordinary line
    }
    scratch.commandWord.assign(fields[0]);
    for (char& c : scratch.commandWord) {
        c = FoldByte(c);
    }
    if (const DirectiveHandler handler = compiler.directives.find(scratch.commandWord)) {
        return handler(compiler, source, fields);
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

}  // namespace

void CompileFile(Compiler& compiler, std::string_view entry, const std::string& callerFolder,
                 const std::string& callerPath, std::string_view params, CompileMode mode) {
    if (compiler.stopped()) {
        return;
    }
    if (compiler.sources.frames.size() >= static_cast<size_t>(Compiler::kMaxInsertDepth)) {
        compiler.fail(compiler.text("Compiler.tooDeep", std::to_string(Compiler::kMaxInsertDepth),
                                    std::string(entry)));
        return;
    }
    const std::shared_ptr<const ResolvedEntry> resolved =
        ResolveEntry(compiler, entry, callerFolder, callerPath);
    if (resolved->fullPath.empty()) {
        compiler.fail(compiler.text("Messages.s9", resolved->fileName));
        return;
    }
    if (resolved->lines == nullptr) {
        compiler.fail(compiler.text("Compiler.cannotRead", resolved->fullPath));
        return;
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
