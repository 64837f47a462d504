#include "compiler/run_trace.h"

#include "compiler/compiler.h"
#include "compiler/entry_resolution.h"
#include "compiler/source_search.h"
#include "foundation/text.h"

namespace lark {

bool Tracing(const Compiler& compiler) {
    return static_cast<bool>(compiler.ui.trace);
}

void TraceLine(const Compiler& compiler, const std::string& line) {
    if (compiler.ui.trace) {
        compiler.ui.trace(compiler.text("Compiler.trace", line));
    }
}

void TraceOpened(Compiler& compiler, std::string_view entry, const std::string& callerFolder,
                 const ResolvedEntry& resolved) {
    if (!Tracing(compiler) || resolved.fullPath.empty()) {
        return;
    }
    const std::string name = TrimRight(entry.substr(0, entry.find('[')));
    std::string searched;
    const std::vector<std::string> candidates =
        name.empty() ? std::vector<std::string>{}
                     : SourceCandidates(compiler, SplitSourceName(name), callerFolder);
    for (const std::string& candidate : candidates) {
        if (candidate == resolved.fullPath) {
            break;
        }
        searched += (searched.empty() ? "" : ", ") + candidate;
    }
    TraceLine(compiler,
              compiler.text("Compiler.traceOpened", std::string(entry), resolved.fullPath));
    if (!searched.empty()) {
        TraceLine(compiler, compiler.text("Compiler.traceSearched", searched));
    }
    if (!resolved.label.empty()) {
        TraceLine(compiler,
                  compiler.text("Compiler.traceSection", resolved.label, resolved.fileName));
    }
}

}  // namespace lark
