#include "compiler/compiler.h"

namespace lark {

Compiler::Compiler(Session& s, Hosts& h, CompilerUi u) : session(s), hosts(h), ui(std::move(u)) {
    RegisterCompilerDirectives(directives);
}

std::string Compiler::text(std::string_view sectionDotKey, std::string_view first,
                           std::string_view second) const {
    return session.texts.text(sectionDotKey, first, second);
}

void Compiler::failPlain(std::string_view message) {
    status.fail(std::string(message));
}

void Compiler::fail(std::string_view message) {
    if (stopped()) {
        return;
    }
    const std::string where = whereText();
    failPlain(where.empty() ? std::string(message) : std::string(message) + "\n" + where);
}

std::string Compiler::whereText() const {
    const std::deque<SourceFrame>& frames = sources.frames;
    if (frames.empty()) {
        return {};
    }
    std::string where;
    for (size_t i = frames.size(); i-- > 0;) {
        const SourceFrame& frame = frames[i];
        const std::string number = std::to_string(frame.lineNumber);
        if (i + 1 == frames.size()) {
            where = text("Compiler.where", frame.displayName, number);
        } else {
            where += text("Compiler.insertedFrom", frame.displayName, number);
        }
    }
    return where;
}

void Compiler::setStatus(const std::string& panelText) const {
    if (ui.setStatus) {
        ui.setStatus(panelText);
    }
}

void Compiler::processEvents() const {
    if (ui.processEvents) {
        ui.processEvents();
    }
}

}  // namespace lark
