#pragma once
// Splitting a line into comma-separated fields. A comma inside the first bracket group or
// the first quoted text of a field does not end the field. Positions are 0-based.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

class Compiler;
struct LineFields;

// The position of the comma that ends the field starting at `start`, or text.size() when
// the field runs to the end. nullopt when a bracket or quote that decides the end has no
// partner.
std::optional<size_t> NextField(std::string_view text, size_t start);

// Splits the line into `fields` (line and fields replaced, their storage kept for the
// next line; `line` is not a view into `fields`). Each field is trimmed;
// a field that begins and ends with "|" is replaced by its value. Stops after a field
// "if". Every field is kept as written (data lines are split the same way); the command
// word is field 0 compared without regard to case. Fails the compile (and returns false) on more
// than 15 fields or on a field that NextField cannot bound.
bool SplitFields(Compiler& compiler, std::string_view line, LineFields& fields);

// The first field of a line, trimmed, and where it ends (as NextField gives it); nothing
// when NextField cannot bound it.
struct FirstField {
    std::string_view text;
    size_t end = 0;
};
std::optional<FirstField> FirstFieldOf(std::string_view line);

// Walks the fields of a line in the order SplitFields takes them, with its two limits: a
// field NextField cannot bound, and a field beyond the kMaxFields-th. SplitFields and
// CheckFields both step through a line with it, so the two split alike.
class FieldCursor {
  public:
    enum class Step { Field, Unbounded, TooMany };

    explicit FieldCursor(std::string_view line) : line_(line) {}
    // After the first field, found already.
    FieldCursor(std::string_view line, const FirstField& first)
        : line_(line), field_(first.text), end_(first.end), count_(1) {}

    // Steps to the next field (trimmed, in field()), or says why there is none.
    Step advance();
    std::string_view field() const { return field_; }
    size_t count() const { return count_; }
    // Whether the line ends with the current field, whose value is `value` (the field itself,
    // or what its bars gave): a field "if" ends it, and so does the last comma.
    bool endsWith(std::string_view value) const;

  private:
    std::string_view line_;
    std::string_view field_;
    size_t end_ = 0;  // where the current field ends (its comma or the line's end)
    size_t count_ = 0;
};

// The message of a line whose split stopped at `step`, with the compile failed.
void FailFieldStep(Compiler& compiler, FieldCursor::Step step, std::string_view line);

// Whether SplitFields would split the line that begins with `first`, failing as it would,
// for a line whose fields are not needed (an ordinary line, written as it is).
bool CheckFields(Compiler& compiler, std::string_view line, const FirstField& first);

}  // namespace lark
