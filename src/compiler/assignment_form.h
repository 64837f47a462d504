#pragma once
// The parsed form of one assignment list: where its elements split and the parsed form of
// each value, worked out once. How a list splits (each "=", the end of each value found
// with NextField) depends on its text alone, so one form serves every later application
// of the same text: a repeated body's parameter lines, `default` lines and conditions.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/expression_form.h"

namespace lark {

struct AssignmentForm {
    struct Element {
        std::string name;      // trimmed
        ExpressionForm value;  // the form of the value text
    };
    std::string text;  // the list as written
    std::vector<Element> elements;
    // The element after the last one could not be bounded: applied, the list fails there.
    bool unbounded = false;

    // Roughly what the form holds in memory, for the bound of a cache of forms.
    size_t bytes() const;
};

AssignmentForm ParseAssignmentList(std::string_view list);

}  // namespace lark
