#pragma once
// The one file that compiled lines are written to, and what kind of output it is.

#include <cstdint>
#include <string>
#include <string_view>

#include "compiler/line_file.h"

namespace lark {

// The kind decides what a flush does with the file and whether blank lines are written.
enum class OutputKind {
    MxInput,  // tmpinput.txt, run by the engine; no blank lines
    Script,   // tmpinput.scr, played in AutoCAD; blank lines kept
    Keyin,    // tmpinput.key, played in MicroStation; no blank lines
    Print,    // a print file, left as it is; blank lines kept
};

class OutputChannel {
  public:
    using Mode = LineFile::Mode;

    // The channel is then on `path` of `kind`, even when the file cannot be opened (false;
    // the channel is closed).
    bool open(const std::string& path, OutputKind kind, Mode mode);
    // Opens the current file again.
    bool reopen(Mode mode) {
        lines_ = 0;
        return file_.open(path_, mode);
    }
    bool isOpen() const { return file_.isOpen(); }
    // False when the channel is closed or the write failed.
    bool writeLine(std::string_view line) {
        ++lines_;
        return file_.writeLine(line);
    }
    // The lines written since the file was opened: the number of the last one.
    uint32_t linesWritten() const { return lines_; }
    // False when buffered lines could not be written. The path and kind stay.
    bool close() { return file_.close(); }
    // The system's error number of the last failure of the file, 0 for none.
    int error() const { return file_.error(); }

    // The file the channel is on (or was on last), and its kind.
    const std::string& path() const { return path_; }
    OutputKind kind() const { return kind_; }
    bool takesBlankLines() const {
        return kind_ == OutputKind::Script || kind_ == OutputKind::Print;
    }

  private:
    LineFile file_;
    std::string path_;
    OutputKind kind_ = OutputKind::MxInput;
    uint32_t lines_ = 0;
};

}  // namespace lark
