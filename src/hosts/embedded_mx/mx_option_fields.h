#pragma once
// The fields of an option line, by number, and their values as labels and numbers.
//
// Fields are numbered by position: in "131,MAST,REF" MAST is field 1. A field written
// "N=value" is field N, and the fields after it count on from N + 1, so in
// "882,3=L,5=X1,Y1,,X2,Y2" Y1 is field 6 and X2 field 8.
//
// The accessors give a plain value and remember the first field that was missing or bad;
// a command reads all of its fields and then asks ok() once:
//     MxOptionFields f(line);
//     const std::string label = f.label(3, "the string label");
//     const double chainage = f.number(5, "the chainage");
//     if (!f.ok()) return MxStep::fail(f.failure());

#include <map>
#include <optional>
#include <string>

#include "hosts/embedded_mx/mx_input_line.h"

namespace lark {

class MxOptionFields {
  public:
    explicit MxOptionFields(const MxInputLine& line);

    // The field as written, trimmed; "" when the line has no such field.
    const std::string& text(int number) const;
    bool has(int number) const { return !text(number).empty(); }
    // The highest field number of the line; 0 when it has only its code.
    int lastNumber() const { return fields_.empty() ? 0 : fields_.rbegin()->first; }
    // The field and the rest of the line after it, commas included, trimmed: a text that
    // may hold commas stands last. "" when the line has no such field.
    std::string rest(int number) const;

    // A string label (upper-cased, see mx_labels.h); a field that is missing or does not
    // have four characters is a failure.
    std::string label(int number, const char* what);
    // A number; missing or not a number is a failure.
    double number(int number, const char* what);
    // The same when the field is there, else `fallback`.
    double number(int number, const char* what, double fallback);
    // A whole number (a point number, a mode); missing, not a number or not whole is a
    // failure.
    long whole(int number, const char* what);

    bool ok() const { return failure_.empty(); }
    // The reason of the first failure, "" when none.
    const std::string& failure() const { return failure_; }
    void fail(std::string reason);

  private:
    const MxInputLine* line_;
    std::map<int, std::string> fields_;
    std::map<int, size_t> positions_;  // each field's index among the line's fields
    std::string failure_;
};

// The text as a number: optional sign, digits with an optional decimal point, optional
// exponent, nothing else; nullopt otherwise. Blanks around it are allowed.
std::optional<double> ParseMxNumber(std::string_view text);

// The number as the engine shows it in a reason: at most 12 significant digits.
std::string ShowNumber(double value);

}  // namespace lark
