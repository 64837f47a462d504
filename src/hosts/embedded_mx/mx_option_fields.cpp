#include "hosts/embedded_mx/mx_option_fields.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundation/text.h"
#include "hosts/embedded_mx/mx_labels.h"

namespace lark {

namespace {

// "N=value": the field number N, or nullopt when the field is positional.
std::optional<int> AddressOf(const std::string& field, size_t& valueStart) {
    // At most four digits are read, which bounds the number at 9999. "5=X1" gives 5 with the value
    // at index 2; "12345=X" has no "=" after the fourth digit and stays positional.
    size_t i = 0;
    int number = 0;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9' && i < 4) {
        number = number * 10 + (field[i] - '0');
        ++i;
    }
    if (i == 0 || i >= field.size() || field[i] != '=') {
        return std::nullopt;
    }
    valueStart = i + 1;
    return number;
}

std::string Describe(int number, const char* what) {
    return std::string(what) + " (field " + std::to_string(number) + ")";
}

}  // namespace

MxOptionFields::MxOptionFields(const MxInputLine& line) : line_(&line) {
    int next = 1;
    for (size_t i = 1; i < line.fields.size(); ++i) {
        const std::string& field = line.fields[i];
        size_t valueStart = 0;
        if (const auto address = AddressOf(field, valueStart)) {
            next = *address;
            fields_[next] = Trim(std::string_view(field).substr(valueStart));
        } else {
            fields_[next] = field;
        }
        positions_[next] = i;
        ++next;
    }
}

std::string MxOptionFields::rest(int number) const {
    const auto found = positions_.find(number);
    if (found == positions_.end()) {
        return "";
    }
    // The line is split at every comma, so field i begins after the i-th comma.
    size_t start = 0;
    for (size_t comma = 0; comma < found->second; ++comma) {
        start = line_->text.find(',', start);
        if (start == std::string::npos) {
            return "";
        }
        ++start;
    }
    std::string rest = Trim(std::string_view(line_->text).substr(start));
    size_t valueStart = 0;
    if (AddressOf(rest, valueStart)) {
        rest = Trim(std::string_view(rest).substr(valueStart));
    }
    return rest;
}

const std::string& MxOptionFields::text(int number) const {
    // Static, so that the reference returned for an absent field stays valid.
    static const std::string kNone;
    const auto hit = fields_.find(number);
    return hit == fields_.end() ? kNone : hit->second;
}

void MxOptionFields::fail(std::string reason) {
    if (failure_.empty()) {
        failure_ = std::move(reason);
    }
}

std::string MxOptionFields::label(int number, const char* what) {
    const std::string& field = text(number);
    if (field.empty()) {
        fail(Describe(number, what) + " is missing");
        return "";
    }
    const auto label = NormalLabel(field);
    if (!label) {
        fail(Describe(number, what) + " \"" + field + "\" is not a label of four characters");
        return "";
    }
    return *label;
}

double MxOptionFields::number(int number, const char* what) {
    const std::string& field = text(number);
    if (field.empty()) {
        fail(Describe(number, what) + " is missing");
        return 0;
    }
    const auto value = ParseMxNumber(field);
    if (!value) {
        fail(Describe(number, what) + " \"" + field + "\" is not a number");
        return 0;
    }
    return *value;
}

double MxOptionFields::number(int number, const char* what, double fallback) {
    // The fallback stands in only for an absent or empty field; one that is present but malformed
    // is still a failure.
    return has(number) ? this->number(number, what) : fallback;
}

long MxOptionFields::whole(int number, const char* what) {
    const double value = this->number(number, what);
    // Also true after a failure in an earlier field, in which case 0 is returned even if this
    // field is good.
    if (!ok()) {
        return 0;
    }
    // The limit keeps the cast within range where long has 32 bits. "2.0" passes as 2, while "2.5"
    // and "3e9" are refused.
    if (value != std::floor(value) || std::fabs(value) > 2e9) {
        fail(Describe(number, what) + " \"" + text(number) + "\" is not a whole number");
        return 0;
    }
    return static_cast<long>(value);
}

std::optional<double> ParseMxNumber(std::string_view text) {
    std::string_view digits = text;  // trimmed of blanks, as Trim does
    while (!digits.empty() && digits.front() == ' ') {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && digits.back() == ' ') {
        digits.remove_suffix(1);
    }
    // from_chars takes no leading "+", so it is removed here. Without the check for "-", "+-5"
    // would then be read as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') {
            return std::nullopt;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::general);
    // from_chars stops quietly at the first character it cannot use, so "12abc" is caught by the
    // end check. It also accepts "inf" and "nan", which isfinite() refuses.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string ShowNumber(double value) {
    // As %.12g in the C locale: "." whatever LC_NUMERIC says.
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 12);
    // Twelve digits with sign, point and exponent take at most 19 characters, so the buffer cannot
    // run out.
    return std::string(buffer, result.ptr);
}

}  // namespace lark
