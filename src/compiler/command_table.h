#pragma once
// The command words whose work a handler of a higher layer does (labelmove, trimsection,
// xlput, ...). A command is known because it is registered here: the directive table falls
// back to this table for a word that is no directive of the compiler's own, so a command
// has its word, its fixed defaults, its template and its handler in one entry.

#include <bitset>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/text_hash.h"

namespace lark {

class CallContext;
struct LineFields;
struct OpenSource;

// A command handler: reads its settings as variables, the command line's fields from
// `fields` (field 1 and 2 as written), further lines from `source`, writes its MX input
// through the context and fails the compile through context.fail().
using CommandHandler = void (*)(CallContext context, OpenSource& source, const LineFields& fields);

// How a command is carried out (see command_directives.h for the order of the steps).
struct CommandEntry {
    CommandHandler handler = nullptr;
    // Assignments made before the template and again after the source's parameter lines,
    // so that the source wins over the template: `mask1="????",mask2="????",`. Empty: none.
    std::string_view fixedDefaults;
    // The section [COMMAND:<templateName>] of the settings file, compiled with the source's
    // parameter lines. Empty: the command takes its line alone, reads no parameter lines,
    // and its handler runs the lines above it itself when it needs them run.
    std::string_view templateName;
};

// What a command keeps from one call to the next within a run (the superelevation
// reports, the next label of a diagram): made on its first use, told when a run and when
// an entry of the run list begins.
class CommandState {
  public:
    virtual ~CommandState() = default;
    virtual void startRun() {}
    virtual void startEntry() {}
};

class CommandTable {
  public:
    // Words are given in lower case; a word already in the table gets the new entry.
    void add(std::string_view commandWord, CommandEntry entry);
    // nullptr for a word that is no command.
    const CommandEntry* find(std::string_view commandWord) const;
    // False when no command word has this first byte (lower case) and this length.
    bool mayHave(char first, size_t size) const {
        return size >= kShortWord || shortWords_.test(ShortWordBit(first, size));
    }

    // The state of type State (a CommandState), made on its first use.
    template <typename State>
    State& state() {
        if (const State* found = findState<State>()) {
            return const_cast<State&>(*found);
        }
        return static_cast<State&>(*states_.emplace_back(std::make_unique<State>()));
    }
    // The same for a reader: nullptr before its first use.
    template <typename State>
    const State* findState() const {
        for (const std::unique_ptr<CommandState>& kept : states_) {
            if (const auto* found = dynamic_cast<const State*>(kept.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // Told by the run list and by each entry of it as it begins.
    void startRun();
    void startEntry();

    // Most lines are ordinary MX lines, whose words are no directive: the first byte and
    // the length of every short word registered, so that those lines need no lookup.
    static constexpr size_t kShortWord = 32;
    static size_t ShortWordBit(char first, size_t size) {
        return static_cast<unsigned char>(first) * kShortWord + size;
    }

  private:
    std::unordered_map<std::string, CommandEntry, TextHash, std::equal_to<>> entries_;
    std::bitset<256 * kShortWord> shortWords_;
    std::vector<std::unique_ptr<CommandState>> states_;
};

}  // namespace lark
