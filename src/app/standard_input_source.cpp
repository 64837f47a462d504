#include "app/standard_input_source.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/console_answer.h"
#include "compiler/compiler.h"
#include "compiler/source_stream.h"
#include "compiler/value_limit.h"
#include "foundation/path_separator.h"

namespace lark {

std::string ProvideStandardInputSource(Compiler& compiler, const std::string& projectDir,
                                       std::string& why) {
    std::vector<std::string> lines;
    for (;;) {
        ConsoleAnswer answer = ReadConsoleAnswer(stdin);
        if (answer.outcome == ConsoleAnswer::Outcome::End) {
            break;
        }
        if (answer.outcome == ConsoleAnswer::Outcome::TooLong) {
            why = compiler.text("Cli.stdinTooLong", std::to_string(lines.size() + 1),
                                TextLimitText());
            return "";
        }
        if (answer.outcome == ConsoleAnswer::Outcome::Failed) {
            why = compiler.text("Cli.stdinFailed", std::strerror(answer.error));
            return "";
        }
        lines.push_back(std::move(answer.line));
    }
    const std::string path = InFolder(InFolder(projectDir, "inputs"), kStandardInputSourceName);
    compiler.sourceCache().provide(
        path, std::make_shared<const std::vector<std::string>>(std::move(lines)));
    return path;
}

}  // namespace lark
