/*
 * Parses an order setting into zero-based positions and applies it to labels.
 */
#include "commands/label_order.h"

#include "foundation/text.h"

namespace lark {

std::optional<LabelOrder> ParseLabelOrder(std::string_view text) {
    const std::string digits = Trim(text);
    if (digits.size() != 4) {
        return std::nullopt;
    }
    LabelOrder order{};
    std::array<bool, 4> used{};
    for (size_t i = 0; i < 4; ++i) {
        // '1' to '4' give 0 to 3. The range test must stand before used[position], which would
        // otherwise be indexed out of bounds.
        const int position = digits[i] - '1';
        if (position < 0 || position > 3 || used[position]) {
            return std::nullopt;
        }
        used[position] = true;
        order[i] = position;
    }
    return order;
}

std::string PermuteLabel(std::string_view label, const LabelOrder& order) {
    if (label.size() != 4) {
        return std::string(label);
    }
    std::string permuted(4, ' ');
    for (size_t i = 0; i < 4; ++i) {
        // With {1, 2, 3, 0}, "GA01" becomes "A01G".
        permuted[i] = label[order[i]];
    }
    return permuted;
}

}  // namespace lark
