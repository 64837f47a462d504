// The context of a function or command handed on to the stages of the compiler: it sits
// above them all, while the context itself (call_context.h) is known to every stage.

#include "compiler/call_context.h"

#include "compiler/compiler.h"
#include "compiler/connect_autocad.h"
#include "compiler/evaluator.h"
#include "compiler/fields.h"
#include "compiler/flush_output.h"
#include "compiler/genio_request.h"
#include "compiler/mx_piece.h"
#include "compiler/output_lines.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"

namespace lark {

std::string CallContext::evaluate(std::string_view expression) const {
    return Evaluate(*compiler_, expression);
}

std::string CallContext::substitute(std::string_view text) const {
    return SubstituteExpressions(*compiler_, text);
}

std::string CallContext::lookup(std::string_view name) const {
    return LookupVariable(*compiler_, name);
}

std::optional<std::string> CallContext::valueOf(std::string_view name) const {
    const std::string* value = VariableStage::of(*compiler_).varTable.find(name);
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

bool CallContext::assign(std::string_view name, std::string_view value) const {
    if (!VariableStage::of(*compiler_).varTable.assign(name, value)) {
        compiler_->fail(compiler_->text("Compiler.tableFull", name));
        return false;
    }
    return true;
}

void CallContext::assignList(std::string_view list) const {
    AssignList(*compiler_, list);
}

bool CallContext::splitFields(std::string_view line, LineFields& fields) const {
    return SplitFields(*compiler_, line, fields);
}

void CallContext::fail(std::string_view message) const {
    compiler_->fail(message);
}

bool CallContext::stopped() const {
    return compiler_->stopped();
}

void CallContext::runCompiledLines() const {
    FlushOutput(*compiler_);
}

void CallContext::runMxLinesNow(const std::vector<std::string>& lines) const {
    RunMxLinesNow(*compiler_, lines);
}

std::optional<std::vector<std::string>> CallContext::runGenio(const GenioRequest& request) const {
    return RunGenioRequest(*compiler_, request);
}

void CallContext::write(std::string_view line) const {
    WriteCompiledLine(*compiler_, line);
}

void CallContext::note(std::string_view text) const {
    WriteNote(*compiler_, text);
}

MxEngine& CallContext::mx() const {
    return compiler_->hosts.mx;
}

Hosts& CallContext::hosts() const {
    return compiler_->hosts;
}

Session& CallContext::session() const {
    return compiler_->session;
}

std::unique_ptr<AcadApplication> CallContext::attachAutoCad() const {
    return ConnectAutoCAD(*compiler_);
}

bool CallContext::waitForAutoCad(AcadApplication& acad) const {
    return WaitUntilQuiescent(*compiler_, acad);
}

const Clock* CallContext::clock() const {
    return compiler_->clock;
}

std::string CallContext::text(std::string_view sectionDotKey, std::string_view first,
                              std::string_view second) const {
    return compiler_->text(sectionDotKey, first, second);
}

std::string CallContext::quote(std::string_view line) const {
    return compiler_->quote(line);
}

void CallContext::setStatus(const std::string& panelText) const {
    compiler_->setStatus(panelText);
}

std::optional<std::string> CallContext::askInput(const std::string& prompt,
                                                 const std::string& title) const {
    if (!compiler_->ui.askInput) {
        return std::nullopt;
    }
    return compiler_->ui.askInput(prompt, title);
}

std::vector<std::string>& CallContext::eachList() const {
    return compiler_->eachList;
}

CommandTable& CallContext::commands() const {
    return compiler_->commands;
}

}  // namespace lark
