#pragma once
// The parts of the state of one compile, one for each stage that keeps state of its own.
// The compiler holds one of each; a stage's files touch their own part.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "compiler/entry_resolution.h"
#include "compiler/expression_cache.h"
#include "compiler/line_templates.h"
#include "compiler/source_stream.h"
#include "compiler/variable_table.h"
#include "hosts/cad_host.h"
#include "hosts/mx_engine.h"

namespace lark {

// The failure convention of a run: the first failure sets both, every level of the
// compiler returns, and the caller shows the message.
struct RunStatus {
    int16_t stopRun = 0;  // 1 = stop
    std::string runMessage;

    bool stopped() const { return stopRun == 1; }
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
};

// The reader's part: the chain of open files and the lines of the files read.
struct SourceStack {
    std::deque<SourceFrame> frames;  // innermost last; a deque keeps frames in place
    SourceCache cache;               // see SourceCache
    ResolvedEntries resolved;        // the files that names led to lately
};

// Variables and evaluation.
struct Variables {
    VariableTable varTable;
    // Assigned after each entry's variables are forgotten, before its first line compiles
    // (the command line's -D name=value), in order.
    std::vector<Variable> presets;
    int32_t tmpVarCounter = 0;    // the last temporary name handed out
    int evaluateNesting = 0;      // levels of Evaluate under way
    ExpressionCache expressions;  // the parsed forms of the texts evaluated lately
    LineTemplates lineTemplates;  // the bar expressions of the source lines compiled lately
};

// The saved copies of the compiled text (see SaveCompiledOutput).
struct SavedFiles {
    std::string currentSourceEntry;  // the run-list entry being compiled
    std::string saveSepPath;         // the separate file of that entry
    std::string lastSavedSource;     // the entry whose header the combined file has last
    std::string lastLineOne = std::string(999, ' ');  // last line of the combined file
    std::string lastLineSep = std::string(999, ' ');  // last line of the separate file
};

// What the MX data queries found last: the point or record asked for, the string's
// information, and the labels of the last "each" for the repeat loops that use them.
struct MxQueryResults {
    MxPointNumbers pointNumbers{};
    MxPointTexts pointTexts;
    MxStringInfo stringInfo{};
    int32_t pointCount = 0;  // the number of points of the string asked about last
    int32_t lastResult = 0;  // the engine's answer to the last query (kMxOk or its failure)
    std::vector<std::string> eachList;  // labels of the last "each"; eachList[0] is entry 1
    std::string eachPattern;            // the four-character pattern of the last each()
};

// What the commands report to the user beside the output: the variables viewer shows it.
struct CommandReports {
    std::string supReport;  // the superelevation reports of the run
    // The number of the next string label S000, S001, ... that the superelevation diagram
    // draws with; restarted for every entry of the run list.
    int diagramLabel = 0;
};

// The AutoCAD instance chosen by discovery, released by its users after use.
struct CadAttachment {
    std::unique_ptr<AcadApplication> acadApp;
};

}  // namespace lark
