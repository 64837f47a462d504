#include "compiler/command_table.h"

#include <cassert>

namespace lark {

void CommandTable::add(std::string_view commandWord, CommandEntry entry) {
    assert(entry.handler != nullptr);  // a word is a command because something carries it out
    entries_.insert_or_assign(std::string(commandWord), entry);
    if (commandWord.size() < kShortWord) {
        shortWords_.set(
            ShortWordBit(commandWord.empty() ? '\0' : commandWord[0], commandWord.size()));
    }
}

const CommandEntry* CommandTable::find(std::string_view commandWord) const {
    const auto hit = entries_.find(commandWord);
    return hit == entries_.end() ? nullptr : &hit->second;
}

void CommandTable::startRun() {
    for (const std::unique_ptr<CommandState>& state : states_) {
        state->startRun();
    }
}

void CommandTable::startEntry() {
    for (const std::unique_ptr<CommandState>& state : states_) {
        state->startEntry();
    }
}

}  // namespace lark
