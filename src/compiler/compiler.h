#pragma once
// The state of one compile, handed by reference to every routine of the compiler, the
// built-in functions and the command handlers. Nothing of it lives in globals.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compiler/command_table.h"
#include "compiler/compiler_parts.h"
#include "compiler/directives.h"
#include "compiler/function_table.h"
#include "compiler/line_fields.h"
#include "compiler/output_channel.h"
#include "foundation/session.h"
#include "hosts/hosts.h"
#include "hosts/mx_engine.h"

namespace lark {

class AcadApplication;
class Clock;
class ExpressionCache;
class LineOrigins;
class LineTemplates;
class ResolvedEntries;
class RunTarget;
class RunWarnings;
class SourceCache;

// What the window (or the command line) lets the compiler show while it runs.
struct CompilerUi {
    std::function<void(const std::string&)> setStatus;  // the status panel "stat"
    std::function<void()> processEvents;                // let the window paint
    std::function<void()> variablesChanged;             // after each compaction
    // The value input() asks for: the prompt and the title in, what the user typed out;
    // nullopt when the user cancelled or nobody can answer (the end of standard input).
    std::function<std::optional<std::string>(const std::string& prompt, const std::string& title)>
        askInput;
    // A line of the trace (--trace), as the compile goes; unset: no trace is made.
    std::function<void(const std::string&)> trace{};
};

class Compiler {
  public:
    static constexpr int kMaxFields = lark::kMaxFields;
    static constexpr int kMaxInsertDepth = 100;
    static constexpr const char* kFlagModel = "it is just a flag model";
    static constexpr const char* kFlagCreate = "crea,it is just a flag model";
    static constexpr const char* kFlagDelete = "dele,it is just a flag model";

    Compiler(Session& session, Hosts& hosts, CompilerUi ui = {});
    ~Compiler();
    Compiler(const Compiler&) = delete;
    Compiler& operator=(const Compiler&) = delete;

    Session& session;
    Hosts& hosts;
    CompilerUi ui;

    // What a line's command word and a call's name stand for. The compiler registers its
    // own directives; whoever builds the compiler registers the functions (see
    // RegisterBuiltinFunctions) and the command handlers.
    DirectiveTable directives;
    FunctionTable functions;
    // The commands, registered by whoever builds the compiler (see command_table.h); the
    // directive lookup falls back to them.
    CommandTable commands;

    // How the run stands: whether it stopped, and the message of the first failure.
    const RunStatus& status() const { return status_; }
    // Back to the idle state between runs: no failure and no message.
    void clearFailure() { status_.clear(); }
    // The variables as they stand, for the variables window.
    const VariableTable& variableTable() const { return variables_.varTable; }
    // Assigned after each entry's variables are forgotten (the command line's -D).
    void setPresets(std::vector<Variable> presets) { variables_.presets = std::move(presets); }

    // The labels of the last each() (eachList[0] is entry 1), for the repeat loops that
    // walk them.
    std::vector<std::string> eachList;

    // What the stages remember from line to line and entry to entry. Each type is known
    // only to the files of its stage, which include its header: a change to one of them
    // rebuilds that stage alone.
    SourceCache& sourceCache() { return *sourceCache_; }              // the lines read
    ResolvedEntries& resolvedEntries() { return *resolvedEntries_; }  // names to files
    ExpressionCache& expressions() { return *expressions_; }          // parsed forms
    LineTemplates& lineTemplates() { return *lineTemplates_; }        // bar expressions
    LineOrigins& origins() { return *origins_; }    // where each line of the MX piece came from
    RunWarnings& warnings() { return *warnings_; }  // the run's warnings (run_warnings.h)

    // The clock of date() and time(); nullptr is the system's local time.
    const Clock* clock = nullptr;

    // Fails the run (see RunStatus), adding on a new line where in the sources the compile
    // stopped. A later failure does not replace the first one.
    void fail(std::string_view message);
    // The same without the source position (a failure that belongs to no source line).
    void failPlain(std::string_view message);
    bool stopped() const { return status_.stopped(); }

    // Where the compile is, for a failure message: the innermost file and line, and the
    // files it was inserted from.
    std::string whereText() const;

    // A language text, with "%1" and "%2" filled in.
    std::string text(std::string_view sectionDotKey, std::string_view first = {},
                     std::string_view second = {}) const;
    // A source or engine line as a message quotes it: a long one cut short, with its length.
    std::string quote(std::string_view line) const;

    // The status panel "stat" of the window, and its painting.
    void setStatus(const std::string& panelText) const;
    void processEvents() const;

    // Where the compiled pieces go (run_target.h): the engine's run unless a run chose a
    // preview before it started, for the run's length.
    RunTarget& target() const { return *target_; }
    void setTarget(RunTarget& target) { target_ = &target; }

  private:
    // The parts of the compile's state, by stage. Each is reached only by the files of
    // its stage, through the stage's accessor (source_stage.h, variable_stage.h,
    // output_stage.h, saved_stage.h), which the layers above the compiler cannot include.
    friend struct SourceStage;
    friend struct VariableStage;
    friend struct OutputStage;
    friend struct SavedStage;
    RunStatus status_;     // stopRun and runMessage
    SourceStack sources_;  // the open files
    Variables variables_;  // the variable table and the evaluator's counters
    OutputChannel out_;    // the current output, its path and its kind
    SavedFiles saved_;     // the saved copies of the compiled text

    RunTarget* target_;
    std::unique_ptr<SourceCache> sourceCache_;
    std::unique_ptr<ResolvedEntries> resolvedEntries_;
    std::unique_ptr<ExpressionCache> expressions_;
    std::unique_ptr<LineTemplates> lineTemplates_;
    std::unique_ptr<LineOrigins> origins_;
    std::unique_ptr<RunWarnings> warnings_;
};

}  // namespace lark
