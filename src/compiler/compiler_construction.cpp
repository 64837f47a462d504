// The making of a compiler: its directives, the run target it starts with and the memory
// of each stage, whose types only this file and the stage's own files know.

#include "compiler/compiler.h"
#include "compiler/entry_resolution.h"
#include "compiler/expression_cache.h"
#include "compiler/line_origins.h"
#include "compiler/line_templates.h"
#include "compiler/run_target.h"
#include "compiler/run_warnings.h"
#include "compiler/source_stream.h"

namespace lark {

Compiler::Compiler(Session& s, Hosts& h, CompilerUi u)
    : session(s),
      hosts(h),
      ui(std::move(u)),
      target_(&EngineRun()),
      sourceCache_(std::make_unique<SourceCache>()),
      resolvedEntries_(std::make_unique<ResolvedEntries>()),
      expressions_(std::make_unique<ExpressionCache>()),
      lineTemplates_(std::make_unique<LineTemplates>()),
      origins_(std::make_unique<LineOrigins>()),
      warnings_(std::make_unique<RunWarnings>()) {
    RegisterCompilerDirectives(directives, commands);
}

Compiler::~Compiler() = default;

}  // namespace lark
