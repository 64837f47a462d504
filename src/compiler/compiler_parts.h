#pragma once
// The parts of the state of one compile, one for each stage that keeps state of its own.
// The compiler holds one of each; a stage's files touch their own part.

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "compiler/variable_table.h"

namespace lark {

// The failure convention of a run: the first failure sets both, every level of the
// compiler returns, and the caller shows the message.
struct RunStatus {
    bool stopRun = false;
    std::string runMessage;

    bool stopped() const { return stopRun; }
    // Sets both, unless a failure came first.
    void fail(std::string message);
    // The idle state between runs.
    void clear();
};

// One open source file or section, for telling the user where a compile stopped.
struct SourceFrame {
    std::string displayName;  // the file name as the user knows it
    int lineNumber = 0;       // the line read last, 1-based
    std::string fullPath;     // the file that is open
    uint64_t serial = 0;      // tells this opening apart from every other one of the run
    // While the frame's line inserts a module: the line of the insert (lineNumber may
    // have gone on to its parameter or data lines), and when it repeats the module, the
    // repetition under way and in a loop over data lines the data line.
    int insertLine = 0;
    int64_t repetition = 0;
    int dataLine = 0;
    bool wroteOutput = false;  // a line of this file went to the output
};

// The reader's part: the chain of open files. What the reader remembers of the files it
// read is the compiler's sourceCache() and resolvedEntries().
struct SourceStack {
    std::deque<SourceFrame> frames;    // innermost last; a deque keeps frames in place
    uint64_t openings = 0;             // the frames pushed so far, for their serials
    SourceFrame* innermost = nullptr;  // frames.back(), or nullptr when none is open
};

// Variables and evaluation.
struct Variables {
    VariableTable varTable;
    // Assigned after each entry's variables are forgotten, before its first line compiles
    // (the command line's -D name=value), in order.
    std::vector<Variable> presets;
    int32_t tmpVarCounter = 0;  // the last temporary name handed out
    // Where the data-field variables (f1..f14, f1_s.., f1_e..) were found last, for the
    // data loops, which assign and read them line after line (loop_variables.cpp).
    std::array<LookupHint, 3 * 14> fieldHints{};
    int evaluateNesting = 0;  // levels of Evaluate under way
};

// The saved copies of the compiled text (see SaveCompiledOutput).
struct SavedFiles {
    std::string currentSourceEntry;  // the run-list entry being compiled
    std::string saveSepPath;         // the separate file of that entry
    std::string lastSavedSource;     // the entry whose header the combined file has last
    // The last line of the combined and of the separate file, to leave out a note that
    // repeats it; empty when nothing was saved yet in this run.
    std::string lastLineOne;
    std::string lastLineSep;
};

}  // namespace lark
