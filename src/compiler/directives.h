#pragma once
// The directives of a source line, chosen by its command word (field 0, lower case). The
// compiler owns the table and registers its own directives; a word that is none of them is
// looked up in the command table (command_table.h), where the higher layers register
// their commands.

#include <bitset>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "compiler/command_table.h"
#include "compiler/text_hash.h"

namespace lark {

class Compiler;
struct LineFields;
struct OpenSource;

enum class LineResult { Next, Return };

// A directive: the line's fields, and the open source to read further lines from.
using DirectiveHandler = LineResult (*)(Compiler& compiler, OpenSource& source,
                                        const LineFields& fields);

class DirectiveTable {
  public:
    // A command word already in the table gets the new handler. Words are given in lower
    // case.
    void add(std::string_view commandWord, DirectiveHandler handler);

    // A word that is no directive of this table's own is looked up in `commands`, and a
    // command found there is carried out by `runCommand`.
    void fallBackTo(const CommandTable& commands, DirectiveHandler runCommand);

    // The handler of a command word; nullptr for an ordinary MX line.
    DirectiveHandler find(std::string_view commandWord) const;
    // False when no word of this first byte (in lower case, '\0' for the empty word) and
    // this length is registered, here or in the command table.
    bool mayHave(char first, size_t size) const {
        return size >= kShortWord || shortWords_.test(CommandTable::ShortWordBit(first, size)) ||
               (commands_ != nullptr && commands_->mayHave(first, size));
    }

  private:
    // Most lines are ordinary MX lines, whose words are no directive: the first byte and
    // the length of every short word registered, so that those lines need no lookup.
    static constexpr size_t kShortWord = CommandTable::kShortWord;

    std::unordered_map<std::string, DirectiveHandler, TextHash, std::equal_to<>> handlers_;
    std::bitset<256 * kShortWord> shortWords_;
    const CommandTable* commands_ = nullptr;
    DirectiveHandler runCommand_ = nullptr;
};

// The compiler's own directives, and the fallback to the command table.
void RegisterCompilerDirectives(DirectiveTable& table, const CommandTable& commands);

// After an assignment: when the variable `repeat` is "skip", the rest of the file is
// skipped.
LineResult SkipTest(const Compiler& compiler);

}  // namespace lark
