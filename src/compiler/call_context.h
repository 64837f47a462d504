#pragma once
// What a built-in function's body and a command handler see of the compile: a narrow view
// of the compiler, handed by value (it is one pointer). They evaluate texts, fail the call
// or stop the run, run the MX lines compiled so far, reach the engine and the hosts, and
// write output; the stages' own state stays with the stages.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/command_table.h"
#include "foundation/session.h"
#include "hosts/cad_host.h"
#include "hosts/hosts.h"
#include "hosts/mx_engine.h"

namespace lark {

class Clock;
class Compiler;
struct GenioRequest;
struct LineFields;

class CallContext {
  public:
    // The compiler hands itself to a body or a handler as its context.
    CallContext(Compiler& compiler) : compiler_(&compiler) {}  // NOLINT: implicit on purpose

    // Evaluates an expression text (see evaluator.h).
    std::string evaluate(std::string_view expression) const;
    // Replaces every |expression| of the text by its value.
    std::string substitute(std::string_view text) const;
    // The value of a variable, or the name itself when there is none.
    std::string lookup(std::string_view name) const;
    // The value of a variable; nullopt when there is none.
    std::optional<std::string> valueOf(std::string_view name) const;
    // Assigns a variable; false, with the compile failed, when the table is full.
    bool assign(std::string_view name, std::string_view value) const;
    // name=value, name=value, ... as a parameter line assigns them.
    void assignList(std::string_view list) const;
    // The fields of a line as the compiler splits them; false, with the compile failed, when
    // it cannot be split.
    bool splitFields(std::string_view line, LineFields& fields) const;

    // The failure convention (see compiler.h): the first failure stops the run, with the
    // place in the sources added to the message.
    void fail(std::string_view message) const;
    bool stopped() const;

    // Runs the output compiled so far, so that the MX project reflects the lines above.
    void runCompiledLines() const;
    // Runs these MX lines now, in a piece of their own beside a block that is open.
    void runMxLinesNow(const std::vector<std::string>& lines) const;
    // See RunGenioRequest (genio_request.h).
    std::optional<std::vector<std::string>> runGenio(const GenioRequest& request) const;

    // Writes a compiled line, or a note for the user, to the current output.
    void write(std::string_view line) const;
    void note(std::string_view text) const;

    MxEngine& mx() const;
    Hosts& hosts() const;
    Session& session() const;
    // The AutoCAD instance chosen by g_acadver, released by the caller; nullptr, with the
    // compile failed, when none could be attached.
    std::unique_ptr<AcadApplication> attachAutoCad() const;
    // Waits until AutoCAD has carried out what was sent to it; false (the compile failed)
    // when it was still busy at the end of the wait's limit.
    bool waitForAutoCad(AcadApplication& acad) const;
    // The clock of date() and time(); nullptr is the system's local time.
    const Clock* clock() const;

    // A language text, with "%1" and "%2" filled in.
    std::string text(std::string_view sectionDotKey, std::string_view first = {},
                     std::string_view second = {}) const;
    // A line as a message quotes it: a long one cut short, with its length.
    std::string quote(std::string_view line) const;
    // The status panel of the window, and its painting.
    void setStatus(const std::string& panelText) const;
    // What the user types for input(): nullopt when cancelled or nobody can answer.
    std::optional<std::string> askInput(const std::string& prompt, const std::string& title) const;

    // The labels of the last each(), which the repeat loops walk.
    std::vector<std::string>& eachList() const;
    // What a command keeps from one call to the next within a run (see CommandState).
    template <typename State>
    State& commandState() const {
        return commands().state<State>();
    }

  private:
    CommandTable& commands() const;

    Compiler* compiler_;
};

}  // namespace lark
