#pragma once
// The registry of Windows, read through its API.

#ifdef _WIN32

#include "foundation/registry.h"

namespace lark {

class WindowsRegistry : public Registry {
  public:
    std::string ReadRegValue(RegRoot root, std::string_view subkey,
                             std::string_view valueName) override;

    // Status 0 when found, otherwise the error of RegEnumKeyExW (259 past the last subkey,
    // 2 when the key does not exist).
    std::string EnumRegSubkey(RegRoot root, std::string_view key, int index,
                              int32_t& status) override;
};

}  // namespace lark

#endif
