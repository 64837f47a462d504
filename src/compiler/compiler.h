#pragma once
// The state of one compile, handed by reference to every routine of the compiler, the
// built-in functions and the command handlers. Nothing of it lives in globals.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/command_directives.h"
#include "compiler/directives.h"
#include "compiler/function_table.h"
#include "compiler/line_fields.h"
#include "compiler/output_channel.h"
#include "compiler/source_stream.h"
#include "compiler/variable_table.h"
#include "foundation/session.h"
#include "hosts/cad_host.h"
#include "hosts/hosts.h"
#include "hosts/mx_engine.h"

namespace lark {

class Clock;
class Registry;
class ProcessTable;

// What the window (or the command line) lets the compiler show while it runs.
struct CompilerUi {
    std::function<void(const std::string&)> setStatus;  // the status panel "stat"
    std::function<void()> processEvents;                // let the window paint
    std::function<void()> variablesChanged;             // after each compaction
    // The value input() asks for: the prompt and the title in, what the user typed out;
    // nullopt when the user cancelled or nobody can answer (the end of standard input).
    std::function<std::optional<std::string>(const std::string& prompt, const std::string& title)>
        askInput;
};

// One open source file or section, for telling the user where a compile stopped.
struct SourceFrame {
    std::string displayName;  // the file name as the user knows it
    int lineNumber = 0;       // the line read last, 1-based
};

class Compiler {
  public:
    static constexpr int kMaxFields = lark::kMaxFields;
    static constexpr int kMaxInsertDepth = 100;
    static constexpr const char* kFlagModel = "it is just a flag model";
    static constexpr const char* kFlagCreate = "crea,it is just a flag model";
    static constexpr const char* kFlagDelete = "dele,it is just a flag model";

    Compiler(Session& session, Hosts& hosts, CompilerUi ui = {});

    Session& session;
    Hosts& hosts;
    CompilerUi ui;

    // What a line's command word and a call's name stand for. The compiler registers its
    // own directives; whoever builds the compiler registers the functions (see
    // RegisterBuiltinFunctions) and the command handlers.
    DirectiveTable directives;
    FunctionTable functions;
    // The handlers behind the command directives (see command_directives.h), registered by
    // whoever builds the compiler.
    CommandTable commands;

    // Failure convention: the first failure sets both; every level returns.
    int16_t stopRun = 0;
    std::string runMessage;

    // Sets stopRun and runMessage, adding on a new line where in the sources the compile
    // stopped. A later failure does not replace the first one.
    void fail(std::string_view message);
    // The same without the source position (a failure that belongs to no source line).
    void failPlain(std::string_view message);
    bool stopped() const { return stopRun == 1; }

    // A language text, with "%1" and "%2" filled in.
    std::string text(std::string_view sectionDotKey, std::string_view first = {},
                     std::string_view second = {}) const;
    // A source or engine line as a message quotes it: a long one cut short, with its length.
    std::string quote(std::string_view line) const;

    // Compile only: when set, each finished piece of MX input is handed here instead of
    // to the engine, and nothing else runs either: no flag model is deleted, no script or
    // key-in is played, nothing is saved. A function that needs the lines above it to
    // have run sees the project as it stands, and a note line in the output says so.
    std::function<void(const std::vector<std::string>& lines)> compileOnly;

    // Output.
    std::string outputPath;
    OutputChannel out;
    std::string currentSourceEntry;
    std::string saveSepPath;
    std::string lastSavedSource;
    std::string lastLineOne = std::string(999, ' ');
    std::string lastLineSep = std::string(999, ' ');

    // Variables and the current line.
    VariableTable vars;
    // Assigned after each entry's variables are forgotten, before its first line compiles
    // (the command line's -D name=value), in order.
    std::vector<Variable> presets;
    int32_t tmpVarCounter = 0;
    int evaluateNesting = 0;  // levels of Evaluate under way

    // Results of the last MX point or record query, and the labels of the last "each".
    std::array<double, 16> pointNumbers{};
    std::array<std::string, 16> pointTexts;
    std::array<double, 8> stringInfo{};
    int32_t pointCount = 0;
    std::vector<std::string> eachList;  // eachList[0] is entry 1
    std::string eachPattern;            // the four-character pattern of the last each()

    int16_t labelCounter = 0;
    std::string labelText = "S000";
    MxArgs mxArgs;
    int32_t lastResult = 0;
    // The AutoCAD instance chosen by discovery, released by its users after use.
    std::unique_ptr<AcadApplication> acadApp;
    std::string supReport;

    // The clock of date() and time(); nullptr is the system's local time.
    const Clock* clock = nullptr;

    // The files read during the run; see SourceCache.
    SourceCache sourceCache;

    // Where the compile is: the chain of open files, innermost last.
    std::deque<SourceFrame> sources;  // a deque keeps frames in place for the streams
    std::string whereText() const;

    void setStatus(const std::string& status) const;
    void processEvents() const;
};

}  // namespace lark
