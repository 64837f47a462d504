#include "compiler/saved_output.h"

#include "compiler/compiler.h"
#include "compiler/line_file.h"
#include "compiler/source_stream.h"
#include "foundation/file_line_reader.h"
#include "foundation/text.h"

namespace lark {

namespace {

bool IsFlagLine(const std::string& line) {
    const std::string_view create = Compiler::kFlagCreate;
    if (line.size() != create.size()) {  // both flag lines are as long
        return false;
    }
    const std::string lower = ToLower(line);
    return lower == Compiler::kFlagCreate || lower == Compiler::kFlagDelete;
}

// Writes the line unless it is a note equal to the last line written.
bool SaveLine(LineFile& file, std::string& lastLine, const std::string& line) {
    if (line.rfind("   ", 0) == 0 && line == lastLine) {
        return true;
    }
    lastLine = line;
    return file.writeLine(line);
}

bool WriteHeader(Compiler& compiler, LineFile& file) {
    if (compiler.saved.lastSavedSource == compiler.saved.currentSourceEntry) {
        return true;
    }
    bool ok = file.writeLine("");
    if (!compiler.saved.lastSavedSource.empty()) {
        for (int i = 0; i < 5; ++i) {
            ok = file.writeLine("") && ok;
        }
    }
    ok = file.writeLine("   " + compiler.text("Outputs.s12") + ":   " +
                        compiler.saved.currentSourceEntry) &&
         ok;
    ok = file.writeLine("") && ok;
    compiler.saved.lastSavedSource = compiler.saved.currentSourceEntry;
    return ok;
}

bool OpenSaved(Compiler& compiler, LineFile& file, const std::string& path) {
    if (file.open(path, LineFile::Mode::Append)) {
        return true;
    }
    compiler.failPlain(compiler.text("Compiler.cannotWrite", path));
    return false;
}

}  // namespace

bool SaveCompiledOutput(Compiler& compiler) {
    const Session& session = compiler.session;
    if (!session.saveOneOn && !session.saveSepOn) {
        return true;
    }
    // The output is read line by line as it is copied, never whole: memory stays the same
    // however long the output is.
    FileLineReader lines;
    if (!lines.open(compiler.out.path())) {
        compiler.failPlain(compiler.text("Compiler.cannotRead", compiler.out.path()));
        return false;
    }
    LineFile one;
    LineFile sep;
    if (session.saveOneOn &&
        (!OpenSaved(compiler, one, session.saveOnePath) || !WriteHeader(compiler, one))) {
        compiler.failPlain(compiler.text("Compiler.cannotWrite", session.saveOnePath));
        return false;
    }
    if (session.saveSepOn && !OpenSaved(compiler, sep, compiler.saved.saveSepPath)) {
        return false;
    }
    bool oneOk = true;
    bool sepOk = true;
    for (std::string line; lines.next(line);) {
        if (IsFlagLine(line)) {
            continue;
        }
        if (session.saveOneOn) {
            oneOk = SaveLine(one, compiler.saved.lastLineOne, line) && oneOk;
        }
        if (session.saveSepOn) {
            sepOk = SaveLine(sep, compiler.saved.lastLineSep, line) && sepOk;
        }
    }
    if (lines.failed()) {
        compiler.failPlain(compiler.text("Compiler.cannotRead", compiler.out.path()));
        return false;
    }
    if (!one.close() || !oneOk) {
        compiler.failPlain(compiler.text("Compiler.cannotWrite", session.saveOnePath));
        return false;
    }
    if (!sep.close() || !sepOk) {
        compiler.failPlain(compiler.text("Compiler.cannotWrite", compiler.saved.saveSepPath));
        return false;
    }
    return true;
}

}  // namespace lark
