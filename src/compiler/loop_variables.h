#pragma once
// The variables through which a repeat loop talks to its body: `repeat`, `count`, `each`
// and the field variables of the data lines (f1..f14, f1_s..f14_s, f1_e..f14_e).

#include <cstdint>
#include <string>
#include <string_view>

namespace lark {

class Compiler;
struct SourceFrame;

// Number of data-line fields that reach variables; a fifteenth field is not assigned.
constexpr int kDataFields = 14;

// Stores the value as it stands (no evaluation). Fails the compile when the table is full.
void SetLoopVariable(Compiler& compiler, std::string_view name, std::string_view value);

// True when the body has set `repeat` to "end", which ends the loop.
bool LoopEnded(const Compiler& compiler);

// A "skip" leaves the rest of the module that set it, not the file that inserted it: once
// that module has returned, `repeat` goes back to `before`, the value it had when the
// module began, when it still says "skip".
void EndSkip(Compiler& compiler, std::string_view before);

// Marks the inserting file's line with the repetition under way (0: none), and in a loop
// over data lines with its data line, so that the lines the body writes say where they
// came from.
void MarkRepetition(Compiler& compiler, int64_t repetition, int dataLine = 0);

// Marks the current line of the innermost file as the line of an insert for as long as the
// mark lives: the lines the inserted module writes name it, whatever parameter or data
// lines the insert reads after it.
class InsertLineMark {
  public:
    explicit InsertLineMark(Compiler& compiler);
    ~InsertLineMark();
    InsertLineMark(const InsertLineMark&) = delete;
    InsertLineMark& operator=(const InsertLineMark&) = delete;

  private:
    SourceFrame& frame_;
    int before_;
};

// `count` := its value plus 1, written as a number.
void IncrementCount(Compiler& compiler);

// The name of the variable of data field `field` (1-based) with `suffix` ("", "_s", "_e").
std::string FieldVariable(int field, std::string_view suffix);

// Substitutes the bar expressions of `line`, splits it like a source line and assigns its
// fields 1 to 14 to the field variables with `suffix`, each evaluated as an expression;
// fields the line does not have make their variables empty.
void AssignDataFields(Compiler& compiler, std::string_view line, std::string_view suffix);

// After a pair of a double loop: every start variable that exists is emptied and then
// takes the value of its end variable, when that exists, as it stands.
void ShiftPairFields(Compiler& compiler);

}  // namespace lark
