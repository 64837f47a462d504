#include "compiler/compiler.h"

#include <algorithm>

#include "foundation/text.h"

namespace lark {

namespace {

// Where the sites that quote a line have not cut it short already, a message line this
// long is cut here, so that no message grows with its input.
constexpr size_t kMessageLineMost = 2000;

std::string BoundedMessage(const Compiler& compiler, std::string_view message) {
    std::string bounded;
    size_t start = 0;
    while (start <= message.size()) {
        const size_t end = std::min(message.find('\n', start), message.size());
        const std::string_view line = message.substr(start, end - start);
        bounded += line.size() > kMessageLineMost ? compiler.quote(line) : std::string(line);
        if (end == message.size()) {
            break;
        }
        bounded += '\n';
        start = end + 1;
    }
    return bounded;
}

// A module that inserts itself makes a long chain: its first and last few links say
// where it began and where it ended.
constexpr size_t kChainEndsShown = 3;

}  // namespace

std::string Compiler::text(std::string_view sectionDotKey, std::string_view first,
                           std::string_view second) const {
    return session.texts.text(sectionDotKey, first, second);
}

void Compiler::failPlain(std::string_view message) {
    status_.fail(EscapeMessageControlBytes(BoundedMessage(*this, message)));
}

std::string Compiler::quote(std::string_view line) const {
    if (!IsTooLongToQuote(line)) {
        return std::string(line);
    }
    return QuoteLine(line, text("Compiler.lineLength", std::to_string(line.size())));
}

void Compiler::fail(std::string_view message) {
    if (stopped()) {
        return;
    }
    const std::string where = whereText();
    failPlain(where.empty() ? std::string(message) : std::string(message) + "\n" + where);
}

std::string Compiler::whereText() const {
    const std::deque<SourceFrame>& frames = sources_.frames;
    if (frames.empty()) {
        return {};
    }
    std::string where;
    const size_t links = frames.size() - 1;  // the insertions, innermost first
    const bool shortened = links > 2 * kChainEndsShown + 1;
    for (size_t i = frames.size(); i-- > 0;) {
        const SourceFrame& frame = frames[i];
        const std::string number = std::to_string(frame.lineNumber);
        const size_t link = frames.size() - 1 - i;  // 0 is the line itself
        if (link == 0) {
            where = text("Compiler.where", frame.displayName, number);
        } else if (!shortened || link <= kChainEndsShown || link > links - kChainEndsShown) {
            where += text("Compiler.insertedFrom", frame.displayName, number);
        } else if (link == kChainEndsShown + 1) {
            where +=
                text("Compiler.insertionsLeftOut", std::to_string(links - 2 * kChainEndsShown));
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
