#pragma once
// The label permutation of the label move: the order setting says, for each character of
// the new label, which character of the old label it takes.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lark {

// Positions 0 to 3 of the old label, one for each character of the new label.
using LabelOrder = std::array<int, 4>;

// "2341" -> {1, 2, 3, 0}. Each digit 1 to 4 must come exactly once (blanks around it are
// ignored): a repeated digit would map two labels onto one, and the engine would then
// replace one copied string by another without a word. nullopt otherwise.
std::optional<LabelOrder> ParseLabelOrder(std::string_view text);

// The label with its characters rearranged; a label that is not four characters long is
// returned as it is.
std::string PermuteLabel(std::string_view label, const LabelOrder& order);

}  // namespace lark
