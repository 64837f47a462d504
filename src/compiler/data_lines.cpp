#include "compiler/data_lines.h"

#include "compiler/compiler.h"
#include "compiler/loop_variables.h"
#include "compiler/source_stream.h"
#include "foundation/text.h"

namespace lark {

namespace {

// One repetition over a data line: its fields, the count and the loop's kind in `repeat`,
// then the body. A double loop's first repetition comes with its second data line
// (`linesAhead` 1). False when the compile stopped.
bool RepeatOverLine(Compiler& compiler, const DataLines& data, const std::string& line,
                    std::string_view suffix, std::string_view kind, const CompileBody& body,
                    int64_t linesAhead) {
    AssignDataFields(compiler, line, suffix);
    IncrementCount(compiler);
    SetLoopVariable(compiler, "repeat", kind);
    if (compiler.stopped()) {
        return false;
    }
    MarkRepetition(compiler, data.linesGiven() - linesAhead, data.lineNumber());
    body();
    return !compiler.stopped();
}

}  // namespace

std::optional<std::string> DataLines::next(bool endTest) {
    while (!stream_.atEnd()) {
        std::string line = stream_.readLine();
        if (line.rfind("##", 0) == 0) {
            continue;
        }
        if (endTest && EqualsNoCase(line, "end")) {
            return std::nullopt;
        }
        ++read_;
        return line;
    }
    endMissing_ = endMissing_ || endTest;
    return std::nullopt;
}

int DataLines::lineNumber() const {
    return stream_.linesRead();
}

void DataLines::skipRest() {
    while (next()) {
    }
}

void RunSingleLoop(Compiler& compiler, DataLines& data, const CompileBody& body) {
    while (!compiler.stopped()) {
        const std::optional<std::string> line = data.next();
        if (!line || !RepeatOverLine(compiler, data, *line, "", "single", body, 0)) {
            return;
        }
        if (LoopEnded(compiler)) {
            data.skipRest();
            return;
        }
    }
}

void RunDoubleLoop(Compiler& compiler, DataLines& data, const CompileBody& body) {
    const std::optional<std::string> first = data.next(false);
    if (!first) {
        return;
    }
    AssignDataFields(compiler, *first, "_s");
    while (!compiler.stopped()) {
        const std::optional<std::string> line = data.next();
        if (!line || !RepeatOverLine(compiler, data, *line, "_e", "double", body, 1)) {
            return;
        }
        ShiftPairFields(compiler);
        if (LoopEnded(compiler)) {
            data.skipRest();
            return;
        }
    }
}

}  // namespace lark
