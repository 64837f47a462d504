#pragma once
// The directive "if": a comparison of two expressions, or a test whether an MX model or
// string exists, and then one of two assignment lists.

#include <optional>
#include <string_view>

#include "compiler/directives.h"

namespace lark {

// if,condition then assignments [else assignments]. A line without " then ", or with
// " else " before it, fails the compile. The skip test follows.
LineResult Condition(Compiler& compiler, OpenSource& source, const LineFields& fields);

// The result of a condition text: a comparison with the first of <> <= =< >= => < > =
// found outside quoted texts, or exist(model) / exist(model, string), which first runs the
// output compiled so far. nullopt when the text is neither, which assigns nothing.
std::optional<bool> TestCondition(Compiler& compiler, std::string_view condition);

}  // namespace lark
