#include "functions/text_functions.h"

#include <optional>

#include "compiler/compiler.h"
#include "foundation/text.h"
#include "functions/function_arguments.h"

namespace lark {

namespace {

// A count or position of at least `lowest`.
std::optional<size_t> CountArgument(std::string_view text, int lowest) {
    const std::optional<int16_t> value = WholeArgument(text);
    if (!value || *value < lowest) {
        return std::nullopt;
    }
    return static_cast<size_t>(*value);
}

std::string Position(size_t found) {
    return std::to_string(found == std::string::npos ? 0 : found + 1);
}

}  // namespace

std::string LenFunction(Compiler& compiler, std::string_view /*name*/) {
    compiler.gI = 1;
    return std::to_string(compiler.argTable[0].size());
}

std::string ReplaceFunction(Compiler& compiler, std::string_view /*name*/) {
    compiler.gI = 3;
    const auto& a = compiler.argTable;
    return ReplaceAll(a[0], a[1], a[2]);
}

std::string FindFunction(Compiler& compiler, std::string_view name) {
    const auto& a = compiler.argTable;
    if (a[2].empty()) {
        compiler.gI = 2;
        return a[1].empty() ? "0" : Position(a[0].find(a[1]));
    }
    compiler.gI = 3;
    const std::optional<int16_t> direction = WholeArgument(a[2]);
    if (!direction) {
        return FailCall(compiler, name);
    }
    if (*direction != -1) {
        return {};
    }
    return a[1].empty() ? "0" : Position(a[0].rfind(a[1]));
}

std::string LeftFunction(Compiler& compiler, std::string_view name) {
    compiler.gI = 2;
    const std::string& s = compiler.argTable[0];
    const std::optional<size_t> n = CountArgument(compiler.argTable[1], 0);
    return n ? s.substr(0, *n) : FailCall(compiler, name);
}

std::string RightFunction(Compiler& compiler, std::string_view name) {
    compiler.gI = 2;
    const std::string& s = compiler.argTable[0];
    const std::optional<size_t> n = CountArgument(compiler.argTable[1], 0);
    if (!n) {
        return FailCall(compiler, name);
    }
    return *n >= s.size() ? s : s.substr(s.size() - *n);
}

std::string MidFunction(Compiler& compiler, std::string_view name) {
    const auto& a = compiler.argTable;
    const bool withLength = !a[2].empty();
    compiler.gI = withLength ? 3 : 2;
    const std::optional<size_t> start = CountArgument(a[1], 1);
    const std::optional<size_t> length = withLength ? CountArgument(a[2], 0) : size_t{1};
    if (!start || !length) {
        return FailCall(compiler, name);
    }
    return *start > a[0].size() ? std::string() : a[0].substr(*start - 1, *length);
}

}  // namespace lark
