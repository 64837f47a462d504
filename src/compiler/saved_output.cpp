#include "compiler/saved_output.h"

#include <filesystem>
#include <system_error>

#include "compiler/compiler.h"
#include "compiler/line_file.h"
#include "compiler/output_stage.h"
#include "compiler/saved_stage.h"
#include "compiler/source_stream.h"
#include "foundation/file_line_reader.h"
#include "foundation/text.h"

namespace lark {

namespace {

bool IsFlagLine(std::string_view line) {
    const std::string_view create = Compiler::kFlagCreate;
    return line.size() == create.size() &&  // both flag lines are as long
           (EqualsNoCase(line, create) || EqualsNoCase(line, Compiler::kFlagDelete));
}

// One saved file as a piece is copied into it. Every line is saved ended with CR LF; a
// note equal to the line saved before it is left out. Lines that stand in the piece as
// they are saved go out as one run straight from the block read, the others one by one.
class SavedCopy {
  public:
    SavedCopy(LineFile& file, std::string& lastLine)
        : file_(file), lastLine_(lastLine), last_(lastLine) {}

    // `line` without its ending, `raw` with the ending it has in the block.
    void take(std::string_view line, std::string_view raw) {
        if (line.substr(0, 3) == "   " && line == last_) {
            return;
        }
        last_ = line;
        if (raw.size() != line.size() + 2) {  // not ended with CR LF
            writeRun();
            ok_ = file_.writeLine(line) && ok_;
        } else if (!run_.empty() && run_.data() + run_.size() == raw.data()) {
            run_ = std::string_view(run_.data(), run_.size() + raw.size());
        } else {
            writeRun();
            run_ = raw;
        }
    }
    // Before the block is read over: the run is written, the last line kept.
    void endBlock() {
        writeRun();
        if (last_.data() != lastLine_.data()) {
            lastLine_.assign(last_);
            last_ = lastLine_;
        }
    }
    bool ok() const { return ok_; }

  private:
    void writeRun() {
        if (!run_.empty()) {
            ok_ = file_.writeEndedLines(run_) && ok_;
            run_ = {};
        }
    }

    LineFile& file_;
    std::string& lastLine_;
    std::string_view last_;  // the last line saved: in the block, or lastLine_ itself
    std::string_view run_;   // lines of the block not written yet, as they stand
    bool ok_ = true;
};

// Each line of a block of whole lines (the last of the file may be unended) with the
// ending it has and without it, as FileLineReader::next gives it.
template <typename Take>
void ForEachLine(std::string_view block, Take&& take) {
    for (size_t pos = 0; pos < block.size();) {
        // Found as the engine's reader finds them: the LF first, then a CR before it.
        size_t lf = block.find('\n', pos);
        if (lf == std::string_view::npos) {
            lf = block.size();
        }
        const size_t cr = block.substr(0, lf).find('\r', pos);
        size_t end = lf;
        size_t next = lf < block.size() ? lf + 1 : lf;
        if (cr != std::string_view::npos) {
            end = cr;
            next = cr + 1 < block.size() && block[cr + 1] == '\n' ? cr + 2 : cr + 1;
        }
        take(block.substr(pos, end - pos), block.substr(pos, next - pos));
        pos = next;
    }
}

bool WriteHeader(Compiler& compiler, LineFile& file) {
    if (SavedStage::of(compiler).lastSavedSource == SavedStage::of(compiler).currentSourceEntry) {
        return true;
    }
    bool ok = file.writeLine("");
    if (!SavedStage::of(compiler).lastSavedSource.empty()) {
        for (int i = 0; i < 5; ++i) {
            ok = file.writeLine("") && ok;
        }
    }
    ok = file.writeLine("   " + compiler.text("Outputs.s12") + ":   " +
                        SavedStage::of(compiler).currentSourceEntry) &&
         ok;
    ok = file.writeLine("") && ok;
    SavedStage::of(compiler).lastSavedSource = SavedStage::of(compiler).currentSourceEntry;
    return ok;
}

std::string PartOf(const std::string& path) {
    return path + kSavedPartSuffix;
}

// The saved file goes by its part's name while the piece is appended.
bool OpenSaved(Compiler& compiler, LineFile& file, const std::string& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::filesystem::rename(path, PartOf(path), error);
    } else {
        std::filesystem::remove(PartOf(path), error);  // left by a run that was killed
    }
    if (!error && file.open(PartOf(path), LineFile::Mode::Append)) {
        return true;
    }
    compiler.failPlain(compiler.text("Compiler.cannotWrite", path));
    return false;
}

// The piece is whole in the saved file: it takes its own name back.
bool CloseSaved(LineFile& file, const std::string& path) {
    if (!file.isOpen()) {
        return true;
    }
    if (!file.close()) {
        return false;
    }
    std::error_code error;
    std::filesystem::rename(PartOf(path), path, error);
    return !error;
}

}  // namespace

void DeleteSavedFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(PartOf(path), ignored);
}

bool SaveCompiledOutput(Compiler& compiler) {
    const Session& session = compiler.session;
    if (!session.saveOneOn && !session.saveSepOn) {
        return true;
    }
    // The output is read in blocks as it is copied, never whole: memory stays the same
    // however long the output is.
    FileLineReader lines;
    if (!lines.open(OutputStage::of(compiler).path())) {
        compiler.failPlain(compiler.text("Compiler.cannotRead", OutputStage::of(compiler).path()));
        return false;
    }
    LineFile one;
    LineFile sep;
    if (session.saveOneOn &&
        (!OpenSaved(compiler, one, session.saveOnePath) || !WriteHeader(compiler, one))) {
        compiler.failPlain(compiler.text("Compiler.cannotWrite", session.saveOnePath));
        return false;
    }
    if (session.saveSepOn && !OpenSaved(compiler, sep, SavedStage::of(compiler).saveSepPath)) {
        return false;
    }
    SavedCopy oneCopy(one, SavedStage::of(compiler).lastLineOne);
    SavedCopy sepCopy(sep, SavedStage::of(compiler).lastLineSep);
    for (std::string_view block; lines.nextLines(block);) {
        ForEachLine(block, [&](std::string_view line, std::string_view raw) {
            if (IsFlagLine(line)) {
                return;
            }
            if (session.saveOneOn) {
                oneCopy.take(line, raw);
            }
            if (session.saveSepOn) {
                sepCopy.take(line, raw);
            }
        });
        oneCopy.endBlock();
        sepCopy.endBlock();
    }
    if (lines.failed()) {
        compiler.failPlain(compiler.text("Compiler.cannotRead", OutputStage::of(compiler).path()));
        return false;
    }
    if (!oneCopy.ok() || !CloseSaved(one, session.saveOnePath)) {
        compiler.failPlain(compiler.text("Compiler.cannotWrite", session.saveOnePath));
        return false;
    }
    if (!sepCopy.ok() || !CloseSaved(sep, SavedStage::of(compiler).saveSepPath)) {
        compiler.failPlain(
            compiler.text("Compiler.cannotWrite", SavedStage::of(compiler).saveSepPath));
        return false;
    }
    return true;
}

}  // namespace lark
