#include "commands/command_steps.h"

#include <filesystem>

#include "compiler/call_context.h"
#include "compiler/compile_file.h"
#include "foundation/file_lines.h"
#include "foundation/text.h"

namespace lark {

std::optional<std::vector<std::string>> ReadLinesToEnd(CallContext context, OpenSource& source,
                                                       std::string_view word) {
    std::vector<std::string> lines;
    while (!source.stream.atEnd()) {
        std::string line = context.substitute(source.stream.readLine());
        if (context.stopped()) {
            return std::nullopt;
        }
        if (line.rfind("##", 0) == 0) {
            continue;
        }
        if (EqualsNoCase(Trim(line), "end")) {
            return lines;
        }
        lines.push_back(std::move(line));
    }
    context.fail(context.text("Commands.missingEnd", word));
    return std::nullopt;
}

std::string Setting(CallContext context, std::string_view name) {
    return context.evaluate(name);
}

std::optional<std::vector<std::string>> TakeListing(CallContext context, const std::string& path,
                                                    std::string_view word) {
    auto lines = ReadFileLines(path);
    std::error_code error;
    std::filesystem::remove(path, error);
    if (!lines) {
        context.fail(context.text("Commands.listingMissing", path, word));
    }
    return lines;
}

void WriteCommandNote(CallContext context, const CommandNote& note) {
    context.note(context.text(note.key, note.first, note.second));
}

}  // namespace lark
