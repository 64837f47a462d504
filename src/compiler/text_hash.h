#pragma once
// A hash of texts for maps keyed by std::string that are searched with a std::string_view,
// so that a lookup builds no key.

#include <cstddef>
#include <functional>
#include <string_view>

namespace lark {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace lark
