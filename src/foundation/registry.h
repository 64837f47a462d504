#pragma once
// The registry as the system reads it: string values and the names of subkeys.

#include <cstdint>
#include <string>
#include <string_view>

namespace lark {

enum class RegRoot { CurrentUser, LocalMachine };

class Registry {
  public:
    virtual ~Registry() = default;

    // The string value without trailing control characters; "" when the key or the value
    // is missing or empty. The value name "" reads the key's default value.
    virtual std::string ReadRegValue(RegRoot root, std::string_view subkey,
                                     std::string_view valueName) = 0;

    // The name of subkey `index` (0-based) of the key; "" and a non-zero status when the
    // key has no subkey with that index.
    virtual std::string EnumRegSubkey(RegRoot root, std::string_view key, int index,
                                      int32_t& status) = 0;
};

}  // namespace lark
