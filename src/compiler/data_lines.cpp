#include "compiler/data_lines.h"

#include "compiler/compiler.h"
#include "compiler/loop_variables.h"
#include "compiler/source_stream.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark {

namespace {

bool loopEnded(const Compiler& compiler) {
    return LookupVariable(compiler, "repeat") == "end";
}

}  // namespace

std::optional<std::string> DataLines::next(bool endTest) {
    while (!stream_.atEnd()) {
        std::string line = stream_.readLine();
        if (line.rfind("##", 0) == 0) {
            continue;
        }
        if (endTest && equalsNoCase(line, "end")) {
            return std::nullopt;
        }
        return line;
    }
    return std::nullopt;
}

void DataLines::skipRest() {
    while (next()) {
    }
}

void RunSingleLoop(Compiler& compiler, DataLines& data, const CompileBody& body) {
    while (!compiler.stopped()) {
        const std::optional<std::string> line = data.next();
        if (!line) {
            return;
        }
        AssignDataFields(compiler, *line, "");
        IncrementCount(compiler);
        SetLoopVariable(compiler, "repeat", "single");
        if (compiler.stopped()) {
            return;
        }
        body();
        if (!compiler.stopped() && loopEnded(compiler)) {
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
        if (!line) {
            return;
        }
        AssignDataFields(compiler, *line, "_e");
        IncrementCount(compiler);
        SetLoopVariable(compiler, "repeat", "double");
        if (compiler.stopped()) {
            return;
        }
        body();
        if (compiler.stopped()) {
            return;
        }
        ShiftPairFields(compiler);
        if (loopEnded(compiler)) {
            data.skipRest();
            return;
        }
    }
}

}  // namespace lark
