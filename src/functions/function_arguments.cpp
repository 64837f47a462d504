#include "functions/function_arguments.h"

#include <cmath>
#include <cstdlib>

#include "compiler/compiler.h"
#include "foundation/text.h"

namespace lark {

namespace {

// strtod alone would also take hexadecimal numbers, "inf" and "nan"; a number of the source
// language has digits, signs, an exponent letter and the decimal separator only.
bool hasOnlyNumberBytes(std::string_view text) {
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && c != '+' && c != '-' && c != 'e' && c != 'E' && c != '.' && c != ',') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<double> ReadNumberText(std::string_view text) {
    const std::string number = trim(text);
    if (number.empty() || !hasOnlyNumberBytes(number)) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end != number.c_str() + number.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> NumberArgument(std::string_view text) {
    const std::optional<double> value = ReadNumberText(text);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int16_t> WholeArgument(std::string_view text) {
    const std::optional<double> value = NumberArgument(text);
    if (!value) {
        return std::nullopt;
    }
    const double whole = std::nearbyint(*value);
    if (whole < INT16_MIN || whole > INT16_MAX) {
        return std::nullopt;
    }
    return static_cast<int16_t>(whole);
}

std::string FailCall(Compiler& compiler, std::string_view name) {
    std::string call = std::string(name) + "(" + compiler.argTable[0];
    for (int i = 1; i < compiler.gI && i < 3; ++i) {
        call += "," + compiler.argTable[i];
    }
    call += ")";
    compiler.fail(compiler.text("Messages.s16") + ": " + call);
    return {};
}

}  // namespace lark
